// Removed once the first window is in place.
