// Settings for the address sanitizer, read by its runtime at start in a build that has it, and unused in
// any other build.
//
// The leak checker scans the thread-local storage that loaded libraries (the graphics driver's among them)
// allocate as the program runs. To size such a block it watches the loader's lookups, and a block that
// begins 16 bytes into a page it takes for one with a header in front, which today's C library no longer
// writes: it then scans from whatever that header would hold and crashes at exit, after every test has
// passed, as soon as a block happens to fall there. The blocks are ordinary heap blocks that the loader's
// own tables point to, so without the watching the checker still finds everything that they hold.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
