"""From text scores to Ogg Vorbis."""
