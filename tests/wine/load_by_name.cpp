// Loads each DLL named on the command line by its bare name, the way a program that does not
// restrict its DLL search would, and prints where each came from.
//   qm_load_by_name name.dll...
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const HMODULE library = LoadLibraryA(argv[i]);
        char path[MAX_PATH] = "(not loaded)";
        if (library) GetModuleFileNameA(library, path, MAX_PATH);
        std::printf("%s: %s\n", argv[i], path);
        if (!library) status = 1;
    }
    return status;
}
