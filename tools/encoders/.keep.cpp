// Anchor so the encoder library is never empty.
