// libdbus, opened by SDL's start-up, keeps process-wide allocations until exit
// that the leak checker reports; only that library is let through, so anything
// SDL, Cairo or SQLite leaks on our behalf still fails a test.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
