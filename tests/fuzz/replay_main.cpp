// A fuzz target's checks over the files of the folders given, once each, in the normal build:
// make test keeps every seed and every input a fuzzer once failed on passing.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char* argv[])
{
    int letti = 0;
    for (int i = 1; i < argc; ++i)
        for (const auto& voce : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream file(voce.path(), std::ios::binary);
            const std::string dati{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(dati.data()), dati.size());
            ++letti;
        }
    std::printf("%d inputs passed\n", letti);
    return letti > 0 ? 0 : 1;
}
