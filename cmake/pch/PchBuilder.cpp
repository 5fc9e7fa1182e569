// The unit that builds the shared precompiled header (cmake/Qelvo.cmake, qelvo_pch_builder).
