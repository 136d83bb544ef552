#include "comum/escrita.hpp"

#include <sys/stat.h>

#include <vector>

namespace contas {

namespace {

bool eh_pasta(const std::filesystem::path& caminho) {
    struct stat st {};
    return ::stat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int criar_pastas_com_modo(const std::filesystem::path& pasta, mode_t modo) {
    // Walk up to the first entry that exists, then create downwards; a loop,
    // not recursion, so that a path of many parts cannot exhaust the stack.
    std::vector<std::filesystem::path> faltam;
    std::filesystem::path atual = pasta;
    while (!atual.empty()) {
        struct stat st {};
        if (::stat(atual.c_str(), &st) == 0) {
            // Something else stands there: creating the folder is what fails.
            if (!S_ISDIR(st.st_mode)) faltam.push_back(atual);
            break;
        }
        if (errno != ENOENT) return errno;
        faltam.push_back(atual);
        std::filesystem::path pai = atual.parent_path();
        if (pai == atual) break;
        atual = pai;
    }
    for (auto it = faltam.rbegin(); it != faltam.rend(); ++it) {
        if (::mkdir(it->c_str(), modo) != 0) {
            const int erro = errno;
            // Made meanwhile, or the same folder reached again through a final "/".
            if (erro == EEXIST && eh_pasta(*it)) continue;
            return erro;
        }
    }
    return 0;
}

}  // namespace contas
