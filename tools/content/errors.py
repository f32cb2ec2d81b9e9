class ContentError(Exception):
    """A fault that the author of `source` has to mend."""

    def __init__(self, source, message):
        super().__init__(f"{source}: {message}")
