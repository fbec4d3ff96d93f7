// One fault per argument, for the sanitizer build to catch:
//   sanitizer_probe float-cast-overflow   a float far beyond int converted to int
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "float-cast-overflow") == 0) {
        volatile float far = 1e12f; // volatile: the compiler must not fold the conversion away
        const int converted = static_cast<int>(far);
        std::printf("converted to %d without a report\n", converted);
        return 0;
    }
    std::fprintf(stderr, "usage: sanitizer_probe float-cast-overflow\n");
    return 2;
}
