// Turns the built web frontend into the program's asset table: every file
// Brotli compressed, placed by a minimal perfect hash (hash and displace), and
// each HTML page given its whole content security policy header with the
// SHA-256 hashes of the script assets and of its own inline scripts.
// usage: gerar_ativos <frontend folder> <out.cpp>
//        gerar_ativos --politicas <frontend folder>
// The second form writes to standard output, as one JSON object, the header
// each HTML page of the folder would be served with (the browser tests' server
// sends exactly that).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include <brotli/encode.h>
#include <sodium.h>

#include "app/ativos/hash_perfeito.hpp"
#include "app/ativos/hash_script.hpp"
#include "app/ativos/politica.hpp"

namespace fs = std::filesystem;
using app::ativos::hash_chave;
using app::ativos::hash_script;

namespace {

constexpr std::uint64_t TENTATIVAS_MAXIMAS = 100'000'000;
constexpr std::size_t BYTES_POR_LINHA = 64;

struct Arquivo {
    std::string chave;
    std::string plano;
    std::string comprimido;
    std::string politica;
};

bool termina_com(std::string_view s, std::string_view fim) {
    return s.ends_with(fim);
}

std::string minusculas(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The contents of every <script> element without a src attribute.
std::vector<std::string> scripts_inline(std::string_view html) {
    std::vector<std::string> achados;
    std::string baixo = minusculas(html);
    std::size_t pos = 0;
    while ((pos = baixo.find("<script", pos)) != std::string::npos) {
        std::size_t fim_tag = baixo.find('>', pos);
        if (fim_tag == std::string::npos) break;
        std::string_view tag = std::string_view(baixo).substr(pos, fim_tag - pos);
        std::size_t fecha = baixo.find("</script", fim_tag);
        if (fecha == std::string::npos) break;
        if (tag.find("src=") == std::string_view::npos) {
            achados.emplace_back(html.substr(fim_tag + 1, fecha - fim_tag - 1));
        }
        pos = fecha;
    }
    return achados;
}

bool comprimir(const std::string& plano, std::string& saida) {
    std::size_t tamanho = BrotliEncoderMaxCompressedSize(plano.size());
    if (tamanho == 0) tamanho = plano.size() + 1024;
    saida.resize(tamanho);
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                               plano.size(), reinterpret_cast<const std::uint8_t*>(plano.data()),
                               &tamanho, reinterpret_cast<std::uint8_t*>(saida.data()))) {
        return false;
    }
    saida.resize(tamanho);
    return true;
}

bool eh_hex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// A C++ string literal of any bytes. A hex escape swallows the hex digits that
// follow it, so a plain hex digit right after one starts a new literal.
std::string literal(std::string_view bytes, bool tudo_escapado = false) {
    static const char* HEX = "0123456789abcdef";
    std::string s = "\"";
    bool apos_escape = false;
    for (unsigned char c : bytes) {
        bool simples = !tudo_escapado && c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?';
        if (simples) {
            if (apos_escape && eh_hex(static_cast<char>(c))) s += "\" \"";
            s += static_cast<char>(c);
            apos_escape = false;
        } else {
            s += "\\x";
            s += HEX[c >> 4];
            s += HEX[c & 15];
            apos_escape = true;
        }
    }
    return s + "\"";
}

// Hash and displace: the largest buckets first, each given the first seed that
// sends all its keys to free, distinct slots.
bool posicionar(const std::vector<Arquivo>& arquivos, std::vector<std::uint64_t>& deslocamentos,
                std::vector<std::size_t>& posicao) {
    std::size_t n = arquivos.size();
    std::size_t r = std::max<std::size_t>(1, n);
    std::vector<std::vector<std::size_t>> baldes(r);
    for (std::size_t i = 0; i < n; ++i) baldes[hash_chave(arquivos[i].chave, 0) % r].push_back(i);
    std::vector<std::size_t> ordem(r);
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
        return baldes[a].size() > baldes[b].size();
    });
    deslocamentos.assign(r, 0);
    posicao.assign(n, 0);
    std::vector<bool> ocupado(n, false);
    for (std::size_t b : ordem) {
        if (baldes[b].empty()) break;
        bool posto = false;
        for (std::uint64_t d = 1; d < TENTATIVAS_MAXIMAS && !posto; ++d) {
            std::vector<std::size_t> slots;
            bool livre = true;
            for (std::size_t i : baldes[b]) {
                std::size_t s = hash_chave(arquivos[i].chave, d) % n;
                if (ocupado[s] || std::find(slots.begin(), slots.end(), s) != slots.end()) {
                    livre = false;
                    break;
                }
                slots.push_back(s);
            }
            if (!livre) continue;
            for (std::size_t k = 0; k < slots.size(); ++k) {
                ocupado[slots[k]] = true;
                posicao[baldes[b][k]] = slots[k];
            }
            deslocamentos[b] = d;
            posto = true;
        }
        if (!posto) return false;
    }
    return true;
}

// Every regular file under the folder, keyed by its path as the page asks for
// it, sorted by key; each HTML page given its policy header.
bool ler_pasta(const fs::path& raiz, std::vector<Arquivo>& arquivos) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(raiz, ec), fim; !ec && it != fim; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "gerar_ativos: cannot read %s\n", it->path().c_str());
            return false;
        }
        Arquivo a;
        a.chave = "/" + it->path().lexically_relative(raiz).generic_string();
        a.plano.assign(std::istreambuf_iterator<char>(in), {});
        arquivos.push_back(std::move(a));
    }
    if (ec) {
        std::fprintf(stderr, "gerar_ativos: cannot walk %s: %s\n", raiz.c_str(),
                     ec.message().c_str());
        return false;
    }
    std::sort(arquivos.begin(), arquivos.end(),
              [](const Arquivo& a, const Arquivo& b) { return a.chave < b.chave; });

    std::vector<std::string> hashes_scripts;
    for (const auto& a : arquivos) {
        if (termina_com(a.chave, ".js") || termina_com(a.chave, ".mjs")) {
            hashes_scripts.push_back(hash_script(a.plano));
        }
    }
    for (auto& a : arquivos) {
        if (!termina_com(a.chave, ".html")) continue;
        std::vector<std::string> inline_;
        for (const auto& s : scripts_inline(a.plano)) inline_.push_back(hash_script(s));
        a.politica = app::ativos::politica_da_pagina(app::ativos::POLITICA_SEGURANCA,
                                                     hashes_scripts, inline_);
    }
    return true;
}

std::string texto_json(std::string_view s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            r += esc;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r + "\"";
}

int escrever_politicas(const std::vector<Arquivo>& arquivos) {
    std::string saida = "{";
    for (const auto& a : arquivos) {
        if (!termina_com(a.chave, ".html")) continue;
        if (saida.size() > 1) saida += ",";
        saida += "\n  " + texto_json(a.chave) + ": " + texto_json(a.politica);
    }
    saida += "\n}\n";
    std::fwrite(saida.data(), 1, saida.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool so_politicas = argc == 3 && std::string_view(argv[1]) == "--politicas";
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: gerar_ativos <frontend folder> <out.cpp>\n"
                     "       gerar_ativos --politicas <frontend folder>\n");
        return 2;
    }
    if (sodium_init() < 0) {
        std::fprintf(stderr, "gerar_ativos: libsodium does not start\n");
        return 1;
    }
    std::vector<Arquivo> arquivos;
    if (!ler_pasta(so_politicas ? argv[2] : argv[1], arquivos)) return 1;
    if (so_politicas) return escrever_politicas(arquivos);
    if (std::none_of(arquivos.begin(), arquivos.end(),
                     [](const Arquivo& a) { return a.chave == "/index.html"; })) {
        std::fprintf(stderr, "gerar_ativos: %s has no index.html\n", argv[1]);
        return 1;
    }
    for (auto& a : arquivos) {
        if (!comprimir(a.plano, a.comprimido)) {
            std::fprintf(stderr, "gerar_ativos: cannot compress %s\n", a.chave.c_str());
            return 1;
        }
    }

    std::vector<std::uint64_t> deslocamentos;
    std::vector<std::size_t> posicao;
    if (!posicionar(arquivos, deslocamentos, posicao)) {
        std::fprintf(stderr, "gerar_ativos: no perfect hash found\n");
        return 1;
    }
    std::vector<std::size_t> na_posicao(arquivos.size());
    for (std::size_t i = 0; i < arquivos.size(); ++i) na_posicao[posicao[i]] = i;

    std::string t =
        "// Generated by tools/gerar_ativos from the built frontend.\n"
        "#include \"app/ativos/tabela.hpp\"\n\nnamespace app::ativos {\nnamespace {\n\n";
    for (std::size_t i = 0; i < arquivos.size(); ++i) {
        const std::string& c = arquivos[i].comprimido;
        t += "// " + arquivos[i].chave + "\nconst char d" + std::to_string(i) + "[] =\n";
        for (std::size_t k = 0; k < c.size(); k += BYTES_POR_LINHA) {
            t += "    " + literal(std::string_view(c).substr(k, BYTES_POR_LINHA), true) + "\n";
        }
        if (c.empty()) t += "    \"\"\n";
        t += ";\n";
    }
    t += "\nconst Ativo ATIVOS[] = {\n";
    for (std::size_t p : na_posicao) {
        const Arquivo& a = arquivos[p];
        t += "    {" + literal(a.chave) + ", {d" + std::to_string(p) + ", " +
             std::to_string(a.comprimido.size()) + "}, " + std::to_string(a.plano.size()) + ", " +
             literal(a.politica) + "},\n";
    }
    t += "};\n\nconst std::uint64_t DESLOCAMENTOS[] = {";
    for (std::size_t k = 0; k < deslocamentos.size(); ++k) {
        t += (k % 12 == 0 ? "\n    " : " ") + std::to_string(deslocamentos[k]) + "u,";
    }
    t += "\n};\n\n}  // namespace\n\nextern const TabelaAtivos TABELA_ATIVOS{ATIVOS, " +
         std::to_string(arquivos.size()) + ", DESLOCAMENTOS, " +
         std::to_string(deslocamentos.size()) + "};\n\n}  // namespace app::ativos\n";

    std::string saida = argv[2];
    std::string temporario = saida + ".tmp";
    std::error_code ec;
    {
        std::ofstream out(temporario, std::ios::binary);
        out << t;
        if (!out) {
            std::fprintf(stderr, "gerar_ativos: cannot write %s\n", temporario.c_str());
            return 1;
        }
    }
    fs::rename(temporario, saida, ec);
    if (ec) {
        std::fprintf(stderr, "gerar_ativos: cannot write %s: %s\n", argv[2], ec.message().c_str());
        return 1;
    }
    return 0;
}
