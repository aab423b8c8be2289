# Settings of the build. Change one with `cmake --preset release -DNAME=value`.
