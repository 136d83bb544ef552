#pragma once
// A deterministic folder tree that looks like what people point the proof
// search at: saved e-mails, a few large mailboxes, text files, files of other
// kinds, and a node_modules tree and a .git folder that must be passed over.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct Arvore {
    std::vector<std::string> termos;  // as a person would type them
    std::uint64_t arquivos = 0;       // every file written
    std::uint64_t aceitos = 0;        // files the search reads
    std::uint64_t bytes_aceitos = 0;  // their bytes
    std::uint64_t maior_aceito = 0;   // the largest of them
};

Arvore gerar_arvore(const std::filesystem::path& raiz);

}  // namespace bench
