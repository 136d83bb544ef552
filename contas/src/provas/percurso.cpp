/*
 * Walks a folder tree depth first, one entry per call to Percurso::proxima: first the starting
 * path itself, then each listed entry, with a folder's entries coming right after the folder. A
 * stack of levels holds one listing per folder being walked, and a level is listed only when it
 * first reaches the top. A folder is named again when it is left only if its listing failed. While
 * fewer than PASTAS_ABERTAS folders are held open, listings go through the open folder of the
 * level above, and each held folder is closed as its level is left, the destructor included.
 */
#include "contas/provas/percurso.hpp"

#include <algorithm>
#include <cerrno>

#include "contas/comum/caminho_texto.hpp"
#include "contas/comum/utf8.hpp"
#include "contas/provas/texto.hpp"

namespace contas {

namespace {

EntradaPercurso::Tipo tipo_percurso(TipoEntrada t) {
    switch (t) {
        case TipoEntrada::pasta:
            return EntradaPercurso::Tipo::pasta;
        case TipoEntrada::arquivo:
            return EntradaPercurso::Tipo::arquivo;
        case TipoEntrada::link:
            return EntradaPercurso::Tipo::link;
        default:
            return EntradaPercurso::Tipo::outro;
    }
}

// The name is decoded and put in lower case before the lookup, so the entries of PASTAS_IGNORADAS
// are matched in that form.
bool ignorada(std::string_view nome) {
    const std::string minusculo = provas_texto::minusculas(utf8::decodificar(nome));
    return std::find(PASTAS_IGNORADAS.begin(), PASTAS_IGNORADAS.end(), minusculo) !=
           PASTAS_IGNORADAS.end();
}

}  // namespace

std::string_view EntradaPercurso::nome() const {
    const std::size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? std::string_view(caminho)
                                      : std::string_view(caminho).substr(barra + 1);
}

std::string juntar_caminho(std::string_view pasta, std::string_view nome) {
    std::string c;
    c.reserve(pasta.size() + 1 + nome.size());
    c.append(pasta);
    // An empty folder gives the bare name, and a trailing slash is not doubled: "a/" and "b" give
    // "a/b", as do "a" and "b".
    if (!c.empty() && c.back() != '/') c.push_back('/');
    c.append(nome);
    return c;
}

Percurso::Percurso(const SistemaBusca& sistema, std::string raiz)
    : sistema_(sistema), raiz_(std::move(raiz)) {}

Percurso::~Percurso() {
    while (!pilha_.empty()) sair();
}

// Lists the folder of a level: from the open folder of the level above when
// there is one, keeping it open itself while there is room.
void Percurso::listar(std::size_t i) {
    Nivel& nivel = pilha_[i];
    nivel.listada = true;
    // When the level above holds its folder open, only the part after the last slash is passed, so
    // the listing is made relative to that open folder; otherwise the full path with offset 0 is
    // used.
    const int acima = i > 0 ? pilha_[i - 1].listagem.aberta : -1;
    const std::size_t nome = acima >= 0 ? nivel.pasta.rfind('/') + 1 : 0;
    nivel.listagem = sistema_.listar(LocalEntrada{nivel.pasta, acima, nome}, nivel.seguir_link,
                                     abertas_ < PASTAS_ABERTAS);
    // Only folders actually kept open are counted, so sair undoes exactly these.
    if (nivel.listagem.aberta >= 0) ++abertas_;
}

void Percurso::sair() {
    if (const int aberta = pilha_.back().listagem.aberta; aberta >= 0) {
        sistema_.fechar(aberta);
        --abertas_;
    }
    pilha_.pop_back();
}

std::optional<EntradaPercurso> Percurso::entrada_da_raiz() {
    EntradaPercurso e;
    e.caminho = raiz_;
    // A rejected path comes back with EINVAL and no level is pushed, so the next call ends the
    // walk.
    if (!caminho_utilizavel(raiz_)) {
        e.erro = EINVAL;
        return e;
    }
    auto info = sistema_.examinar(LocalEntrada{raiz_}, false);
    if (!info) {
        e.erro = info.error();
        return e;
    }
    bool seguir = false;
    if (info->tipo == TipoEntrada::link) {
        // A chosen link to a folder is the folder the person meant.
        if (auto alvo = sistema_.examinar(LocalEntrada{raiz_}, true);
            alvo && alvo->tipo == TipoEntrada::pasta) {
            info = alvo;
            seguir = true;
        }
    }
    e.tipo = tipo_percurso(info->tipo);
    if (e.tipo == EntradaPercurso::Tipo::arquivo) e.tamanho = info->tamanho;
    // Only a folder root gets a level; a file or other root is returned alone and the walk ends
    // after it.
    if (e.tipo == EntradaPercurso::Tipo::pasta) pilha_.push_back({raiz_, false, seguir, {}, 0});
    return e;
}

std::optional<EntradaPercurso> Percurso::proxima() {
    if (!raiz_feita_) {
        raiz_feita_ = true;
        return entrada_da_raiz();
    }
    while (!pilha_.empty()) {
        if (!pilha_.back().listada) listar(pilha_.size() - 1);
        Nivel& nivel = pilha_.back();
        // Once every entry has been handed out, the folder is left; it is returned again only to
        // carry its listing error, at the depth it had when entered.
        if (nivel.indice == nivel.listagem.entradas.size()) {
            EntradaPercurso e;
            e.erro = nivel.listagem.erro;
            e.caminho = std::move(nivel.pasta);
            e.profundidade = pilha_.size() - 1;
            sair();
            if (e.erro != 0) return e;
            continue;
        }
        const EntradaListada& listada = nivel.listagem.entradas[nivel.indice++];
        EntradaPercurso e;
        e.caminho = juntar_caminho(nivel.pasta, listada.nome);
        e.profundidade = pilha_.size();
        e.pasta = nivel.listagem.aberta;
        TipoEntrada tipo = listada.tipo;
        // The listing gave no type, so the entry is examined without following links; a failure is
        // returned as an error entry.
        if (tipo == TipoEntrada::desconhecido) {
            auto info = sistema_.examinar(e.local(), false);
            if (!info) {
                e.erro = info.error();
                return e;
            }
            tipo = info->tipo;
            if (tipo == TipoEntrada::arquivo) e.tamanho = info->tamanho;
        }
        e.tipo = tipo_percurso(tipo);
        if (e.tipo == EntradaPercurso::Tipo::pasta) {
            // An ignored folder is neither returned nor entered.
            if (ignorada(listada.nome)) continue;
            // The new level waits unlisted until the next call finds it on top; it does not follow
            // links.
            pilha_.push_back({e.caminho, false, false, {}, 0});
        }
        return e;
    }
    return std::nullopt;
}

}  // namespace contas
