// Sanitizer defaults for the test executables. Leak checks are off because Qt
// and fontconfig keep process-wide caches alive until exit.
extern "C" {
const char* __asan_default_options() { return "detect_leaks=0:abort_on_error=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
}
