"""From SVG sheets to atlas pages."""
