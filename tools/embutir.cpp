// Turns files into a C++ table of byte arrays, so that built-in data is part of
// the executable and never read from disk at run time.
// usage: embutir <out.cpp> <symbol> (<name> <path>)...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3 || (argc - 3) % 2 != 0) {
        std::fprintf(stderr, "usage: embutir <out.cpp> <symbol> (<name> <path>)...\n");
        return 2;
    }
    std::string saida = argv[1], simbolo = argv[2];
    std::string texto =
        "#include \"contas/comum/recursos.hpp\"\nnamespace contas::recursos {\nnamespace {\n";
    std::vector<std::pair<std::string, size_t>> entradas;
    for (int i = 3; i < argc; i += 2) {
        std::ifstream in(argv[i + 1], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "embutir: cannot read %s\n", argv[i + 1]);
            return 1;
        }
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        texto += "const unsigned char d" + std::to_string(entradas.size()) + "[] = {";
        for (size_t k = 0; k < bytes.size(); ++k) {
            if (k % 24 == 0) texto += "\n";
            texto += std::to_string(bytes[k]) + ",";
        }
        texto += "0};\n";
        entradas.emplace_back(argv[i], bytes.size());
    }
    texto += "}  // namespace\nextern const Recurso " + simbolo + "[] = {\n";
    for (size_t k = 0; k < entradas.size(); ++k) {
        texto += "    {\"" + entradas[k].first + "\", {reinterpret_cast<const char*>(d" +
                 std::to_string(k) + "), " + std::to_string(entradas[k].second) + "}},\n";
    }
    if (entradas.empty()) texto += "    {\"\", {}},\n";
    texto += "};\nextern const std::size_t " + simbolo +
             "_QTD = " + std::to_string(entradas.size()) + ";\n}  // namespace contas::recursos\n";
    std::ofstream out(saida, std::ios::binary);
    out << texto;
    out.close();
    return out ? 0 : 1;
}
