"""Builds the content package from the sources under Assets/; see docs/content.md."""
