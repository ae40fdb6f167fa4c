// The translation unit that the shared precompiled header of the tests is built with.
