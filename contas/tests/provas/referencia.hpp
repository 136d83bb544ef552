/*
 * Runs the same search end to end so its output can be compared. procurar turns the data into
 * terms, walks each chosen path with entradas_de and percorrer, and handles every entry in turn.
 * For each entry it checks for cancellation, counts errors, filters by extension and size, reads
 * the whole file and passes the decoded text to achados_do_texto. That function sends eml files to
 * analisar once, splits mbox files into messages, and does a plain lower-case find for other
 * accepted extensions. Falhas is consulted during the walk and the reading, and the findings end
 * stable-sorted by ordem_achados.
 */
#pragma once
// A plain proof search for the tests to compare procurar_provas with: every
// step done the slow, obvious way (the whole file read at once, the whole text
// decoded and lower-cased by the full conversion, std::string::find), with
// none of the search's shortcuts. Pure helpers of their own (decoding a header
// value, the snippet, the date, the service of a domain, the order of the
// findings) are shared with the search.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tl/expected.hpp>

#include "contas/comum/utf8.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/provas/busca.hpp"
#include "contas/provas/cabecalho.hpp"
#include "contas/provas/data.hpp"
#include "contas/provas/mensagem.hpp"
#include "contas/provas/percurso.hpp"
#include "contas/provas/resultado.hpp"
#include "contas/provas/termos.hpp"

namespace contas::referencia {

// What the file system does wrong on purpose (the same faults given to the
// test file system of the search under test).
struct Falhas {
    std::set<std::string> sem_listagem;  // folders whose listing fails
    std::set<std::string> ilegiveis;     // files whose reading fails
    // Files strictly larger than this count as grandes_demais and are never read.
    std::uint64_t tamanho_maximo = TAMANHO_MAXIMO;
};

// Holds the search result and every progress report in the order relatar made them; resultado
// starts as cancelado until procurar assigns it.
struct Saida {
    tl::expected<ResultadoBusca, ErroBusca> resultado = tl::unexpected(ErroBusca::cancelado);
    std::vector<ProgressoBusca> relatos;
};

// Trims and lower-cases one datum. Text with '@' is kept as is. Text made only of digits and "
// +-()." that has at least eight digits is reduced to its digits: "+55 (11) 9876-5432" gives
// "551198765432", while "12-34" has four digits and stays "12-34".
inline std::string normalizar(std::string_view dado) {
    std::string t = utf8::minusculas(utf8::aparar(dado));
    if (t.find('@') != std::string::npos) return t;
    std::size_t digitos = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9')
            ++digitos;
        else if (std::string_view(" +-().").find(c) == std::string_view::npos)
            return t;
    }
    if (digitos < 8) return t;
    std::string so_digitos;
    for (char c : t)
        if (c >= '0' && c <= '9') so_digitos.push_back(c);
    return so_digitos;
}

// Normalizes each datum, drops results under five scalars and later repeats of an earlier term,
// and keeps input order.
inline std::vector<std::string> lista_de_termos(const std::vector<std::string>& dados) {
    std::vector<std::string> lista;
    for (const std::string& d : dados) {
        std::string t = normalizar(d);
        // Length is counted with utf8::contar_escalares, not the byte size of the string.
        if (utf8::contar_escalares(t) < 5) continue;
        if (std::find(lista.begin(), lista.end(), t) != lista.end()) continue;
        lista.push_back(t);
    }
    // Only the first ten surviving terms are kept; later data are ignored.
    if (lista.size() > 10) lista.resize(10);
    return lista;
}

inline bool so_branco(std::string_view texto) {
    return utf8::aparar(texto).empty();
}

// Splits on LF, dropping one trailing CR per line, then reads headers until the first blank line
// that follows at least one header; blank lines before any header are skipped.
inline std::vector<std::pair<std::string, std::string>> cabecalhos(const std::string& mensagem) {
    std::vector<std::string> linhas;
    std::size_t ini = 0;
    while (ini < mensagem.size()) {
        const std::size_t lf = mensagem.find('\n', ini);
        if (lf == std::string::npos) {
            linhas.push_back(mensagem.substr(ini));
            break;
        }
        std::string linha = mensagem.substr(ini, lf - ini);
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        linhas.push_back(linha);
        ini = lf + 1;
    }
    std::vector<std::pair<std::string, std::string>> lista;
    for (const std::string& linha : linhas) {
        if (so_branco(linha)) {
            if (lista.empty()) continue;
            break;
        }
        // A line starting with space or tab continues the previous header: it is trimmed and
        // appended after one space, or dropped if no header came before.
        if (linha[0] == ' ' || linha[0] == '\t') {
            if (!lista.empty()) lista.back().second += " " + std::string(utf8::aparar(linha));
            continue;
        }
        const std::size_t dois_pontos = linha.find(':');
        // Lines without a colon are ignored rather than ending the header block.
        if (dois_pontos == std::string::npos) continue;
        // Names are trimmed and lower-cased, so "Subject :" and "SUBJECT:" both give "subject";
        // values are only trimmed.
        lista.emplace_back(utf8::minusculas(utf8::aparar(linha.substr(0, dois_pontos))),
                           std::string(utf8::aparar(linha.substr(dois_pontos + 1))));
    }
    return lista;
}

// Tests the lower-cased subject against PALAVRAS_BOAS_VINDAS, then PALAVRAS_RECIBO, then
// PALAVRAS_SEGURANCA, so a subject matching two lists takes the earlier type; no subject or no
// match gives mensagem.
inline TipoAchado tipo(const std::optional<std::string>& assunto) {
    if (!assunto) return TipoAchado::mensagem;
    const std::string a = utf8::minusculas(*assunto);
    const auto contem = [&](const auto& palavras) {
        return std::any_of(palavras.begin(), palavras.end(),
                           [&](std::string_view p) { return a.find(p) != std::string::npos; });
    };
    if (contem(PALAVRAS_BOAS_VINDAS)) return TipoAchado::boas_vindas;
    if (contem(PALAVRAS_RECIBO)) return TipoAchado::recibo;
    if (contem(PALAVRAS_SEGURANCA)) return TipoAchado::seguranca;
    return TipoAchado::mensagem;
}

// With no '/', rfind returns npos and npos + 1 wraps to 0, so the whole path is decoded.
inline std::string nome_de(const std::string& caminho) {
    return utf8::decodificar(caminho.substr(caminho.rfind('/') + 1));
}

// Looks for a term first in the decoded header text and only then in the whole lower-cased raw
// message; within one text the first term of termos that occurs wins, not the earliest position.
inline std::optional<Achado> analisar(const std::string& caminho, const std::string& mensagem,
                                      const std::vector<std::string>& termos) {
    const auto lista = cabecalhos(mensagem);
    std::optional<std::string> assunto, de, data_bruta;
    std::string texto_cabecalhos;
    for (const auto& [nome, valor] : lista) {
        const std::string decodificado = decodificar_cabecalho(valor);
        // Only the first Subject, From and Date count; Date is kept undecoded for
        // data_da_mensagem.
        if (nome == "subject" && !assunto) assunto = decodificado;
        if (nome == "from" && !de) de = decodificado;
        if (nome == "date" && !data_bruta) data_bruta = valor;
        // Every header, decoded, becomes one "name: value" line, so terms are matched against
        // decoded values.
        texto_cabecalhos += nome + ": " + decodificado + "\n";
    }
    texto_cabecalhos = utf8::minusculas(texto_cabecalhos);
    const std::string texto_inteiro = utf8::minusculas(mensagem);

    const std::string* onde = nullptr;
    const std::string* termo = nullptr;
    std::size_t posicao = 0;
    // Headers are searched before the whole message, so a term in the headers wins even when
    // another term appears earlier in the body.
    for (const std::string* texto : {&std::as_const(texto_cabecalhos), &texto_inteiro}) {
        for (const std::string& t : termos) {
            posicao = texto->find(t);
            if (posicao != std::string::npos) {
                termo = &t;
                break;
            }
        }
        if (termo) {
            onde = texto;
            break;
        }
    }
    if (!termo) return std::nullopt;

    Achado a;
    a.caminho = utf8::decodificar(caminho);
    a.nome = nome_de(caminho);
    a.tipo = tipo(assunto);
    // A provider is set only when the From value yields a domain.
    if (de)
        if (auto dominio = dominio_do_remetente(*de)) a.provedor = provedor_do_dominio(*dominio);
    a.assunto = assunto;
    a.de = de;
    if (data_bruta) a.data = data_da_mensagem(*data_bruta);
    a.termo = *termo;
    // The snippet is cut from the same text the match was found in, so posicao is an offset into
    // it.
    a.trecho = trecho_em_volta(*onde, posicao, termo->size());
    return a;
}

// eml gives at most one finding, mbox at most LIMITE_POR_MBOX, and any other extension at most
// one, for the first term in termos that occurs.
inline std::vector<Achado> achados_do_texto(const std::string& caminho, const std::string& texto,
                                            std::string_view extensao,
                                            const std::vector<std::string>& termos,
                                            CodigoIdioma idioma) {
    std::vector<Achado> achados;
    if (extensao == "eml") {
        if (auto a = analisar(caminho, texto, termos)) achados.push_back(*a);
        return achados;
    }
    if (extensao == "mbox") {
        std::vector<std::string> mensagens;
        std::size_t ini = 0;
        // Splits before each "From " that starts a line: "A\nFrom x\nB" becomes "A\n" and "From
        // x\nB". The text before the first separator is always a message, even if empty.
        for (std::size_t p = texto.find("\nFrom "); p != std::string::npos;
             p = texto.find("\nFrom ", p + 1)) {
            mensagens.push_back(texto.substr(ini, p + 1 - ini));
            ini = p + 1;
        }
        mensagens.push_back(texto.substr(ini));
        for (const std::string& m : mensagens) {
            if (achados.size() == LIMITE_POR_MBOX) break;
            auto a = analisar(caminho, m, termos);
            if (!a) continue;
            // Each mbox finding is named "file › subject", or with the localized prova-sem-assunto
            // text when there is no Subject.
            a->nome = nome_de(caminho) + " \u203A " +
                      (a->assunto ? *a->assunto : contas::texto(idioma, "prova-sem-assunto"));
            achados.push_back(*a);
        }
        return achados;
    }
    // For plain files the snippet comes from the lower-cased text, not the original.
    const std::string minusculo = utf8::minusculas(texto);
    for (const std::string& t : termos) {
        const std::size_t p = minusculo.find(t);
        if (p == std::string::npos) continue;
        Achado a;
        a.caminho = utf8::decodificar(caminho);
        a.nome = nome_de(caminho);
        a.tipo = TipoAchado::arquivo;
        a.termo = t;
        a.trecho = trecho_em_volta(minusculo, p, t.size());
        achados.push_back(a);
        break;
    }
    return achados;
}

// One entry of the walk, as the plain recursive walk below meets it.
struct Entrada {
    // erro marks a path lstat failed on, or a folder whose listing failed.
    enum Tipo { pasta, arquivo, outro, erro } tipo;
    std::string caminho;
    std::uint64_t tamanho = 0;
};

// Depth-first, children sorted by byte order of name, each folder's entry just before its
// contents. lstat means symlinks inside the tree become outro and are never followed.
inline void percorrer(const std::string& pasta, const Falhas& falhas,
                      std::vector<Entrada>& entradas) {
    std::vector<std::string> nomes;
    // A folder in sem_listagem acts as if opendir failed: no children and one erro entry.
    bool falhou = falhas.sem_listagem.count(pasta) > 0;
    if (!falhou) {
        DIR* d = ::opendir(pasta.c_str());
        if (!d) {
            falhou = true;
        } else {
            while (const dirent* e = ::readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..") nomes.push_back(n);
            }
            ::closedir(d);
        }
    }
    std::sort(nomes.begin(), nomes.end());
    for (const std::string& n : nomes) {
        const std::string c = pasta.back() == '/' ? pasta + n : pasta + "/" + n;
        struct stat st;
        if (::lstat(c.c_str(), &st) != 0) {
            entradas.push_back({Entrada::erro, c});
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const std::string minusculo = utf8::minusculas(utf8::decodificar(n));
            // A folder whose decoded, lower-cased name is in PASTAS_IGNORADAS gets no entry and is
            // not entered.
            if (std::find(PASTAS_IGNORADAS.begin(), PASTAS_IGNORADAS.end(), minusculo) !=
                PASTAS_IGNORADAS.end())
                continue;
            entradas.push_back({Entrada::pasta, c});
            percorrer(c, falhas, entradas);
        } else if (S_ISREG(st.st_mode)) {
            entradas.push_back({Entrada::arquivo, c, static_cast<std::uint64_t>(st.st_size)});
        } else {
            entradas.push_back({Entrada::outro, c});
        }
    }
    // The listing failure is recorded after the folder's (then empty) children.
    if (falhou) entradas.push_back({Entrada::erro, pasta});
}

// The chosen path may be a symlink: it is followed only when it resolves to a folder. A link to
// anything else or a dangling link gives outro, and a regular file gives one arquivo entry.
inline std::vector<Entrada> entradas_de(const std::string& escolhido, const Falhas& falhas) {
    std::vector<Entrada> entradas;
    struct stat st;
    if (::lstat(escolhido.c_str(), &st) != 0) return {{Entrada::erro, escolhido}};
    if (S_ISLNK(st.st_mode)) {
        struct stat alvo;
        if (::stat(escolhido.c_str(), &alvo) != 0 || !S_ISDIR(alvo.st_mode))
            return {{Entrada::outro, escolhido}};
        st = alvo;
    }
    if (S_ISREG(st.st_mode))
        return {{Entrada::arquivo, escolhido, static_cast<std::uint64_t>(st.st_size)}};
    if (!S_ISDIR(st.st_mode)) return {{Entrada::outro, escolhido}};
    entradas.push_back({Entrada::pasta, escolhido});
    percorrer(escolhido, falhas, entradas);
    return entradas;
}

// Returns the lower-cased, decoded text after the last dot of the last component, if
// EXTENSOES_LIDAS accepts it. "x.tar.EML" gives "eml"; ".eml" (dot at 0) and "README" give
// nothing.
inline std::optional<std::string> extensao_de(const std::string& caminho) {
    const std::string nome = caminho.substr(caminho.rfind('/') + 1);
    const std::size_t ponto = nome.rfind('.');
    if (ponto == std::string::npos || ponto == 0) return std::nullopt;
    const std::string e = utf8::minusculas(utf8::decodificar(nome.substr(ponto + 1)));
    for (const auto& [aceita, forma] : EXTENSOES_LIDAS)
        if (aceita == e) return e;
    return std::nullopt;
}

// `cancelada` is read before each entry, as the search must; the callback may raise it.
inline Saida procurar(const std::vector<std::string>& pastas, const std::vector<std::string>& dados,
                      CodigoIdioma idioma, const Falhas& falhas, const std::atomic<bool>& cancelada,
                      const std::function<void(const ProgressoBusca&)>& ao_relatar = {}) {
    Saida s;
    const std::vector<std::string> termos = lista_de_termos(dados);
    if (termos.empty()) {
        s.resultado = tl::unexpected(ErroBusca::sem_termos);
        return s;
    }
    if (pastas.empty()) {
        s.resultado = tl::unexpected(ErroBusca::sem_pastas);
        return s;
    }
    const auto relatar = [&](ProgressoBusca p) {
        s.relatos.push_back(p);
        if (ao_relatar) ao_relatar(p);
    };
    ResultadoBusca r;
    for (const std::string& pasta : pastas) {
        for (const Entrada& e : entradas_de(pasta, falhas)) {
            if (cancelada.load()) {
                s.resultado = tl::unexpected(ErroBusca::cancelado);
                return s;
            }
            // erro entries count as ilegiveis, as do files listed in falhas.ilegiveis.
            if (e.tipo == Entrada::erro) ++r.ilegiveis;
            if (e.tipo != Entrada::arquivo) continue;
            const auto extensao = extensao_de(e.caminho);
            if (!extensao) continue;
            // Every file with an accepted extension counts as seen, even when too large or
            // unreadable; other files are not counted.
            ++r.arquivos_vistos;
            if (e.tamanho > falhas.tamanho_maximo) {
                ++r.grandes_demais;
                continue;
            }
            // Reports on the 1st, 26th, 51st... seen file; oversized files skip this check, so an
            // oversized 26th file produces no report.
            if (r.arquivos_vistos % 25 == 1)
                relatar({r.arquivos_vistos, r.arquivos_lidos, utf8::decodificar(e.caminho)});
            if (falhas.ilegiveis.count(e.caminho)) {
                ++r.ilegiveis;
                continue;
            }
            // Files in falhas.ilegiveis count as seen but not as read.
            std::ifstream f(e.caminho, std::ios::binary);
            std::stringstream bytes;
            bytes << f.rdbuf();
            ++r.arquivos_lidos;
            const std::string texto = utf8::decodificar(bytes.str());
            for (Achado& a : achados_do_texto(e.caminho, texto, *extensao, termos, idioma))
                r.achados.push_back(std::move(a));
            // At the cap the list is trimmed to LIMITE_ACHADOS, cortado is set and both loops
            // stop; the final report and the sort still run.
            if (r.achados.size() >= LIMITE_ACHADOS) {
                r.achados.resize(LIMITE_ACHADOS);
                r.cortado = true;
                break;
            }
        }
        if (r.cortado) break;
    }
    // The final report carries an empty current path.
    relatar({r.arquivos_vistos, r.arquivos_lidos, ""});
    // stable_sort keeps walk order among findings that ordem_achados calls equal.
    std::stable_sort(r.achados.begin(), r.achados.end(),
                     [](const Achado& a, const Achado& b) { return ordem_achados(a, b) < 0; });
    s.resultado = std::move(r);
    return s;
}

}  // namespace contas::referencia
