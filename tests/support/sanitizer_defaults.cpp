// Sanitizer settings for every test and benchmark program, compiled in rather than passed through the
// environment, so a test started by hand behaves as it does under CTest. The sanitizers read these
// before main; without a sanitizer nothing calls them.
extern "C" {

// Workers are detached by design and the process quick-exits, so leak reports would be noise; a
// sanitizer error ends the test at once with a stack.
const char* __asan_default_options() {
    return "detect_leaks=0:abort_on_error=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
}
