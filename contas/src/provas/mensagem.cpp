#include "contas/provas/mensagem.hpp"

#include <optional>

#include "contas/catalogo/provedores.hpp"
#include "contas/comum/utf8.hpp"
#include "contas/provas/achar.hpp"
#include "contas/provas/cabecalho.hpp"
#include "contas/provas/data.hpp"
#include "contas/provas/texto.hpp"
#include "contas/provas/varredura.hpp"

namespace contas {

namespace {

constexpr std::string_view SEPARADOR_CABECALHO = ": ";
// What the decoded-headers text puts between pieces of the message.
constexpr std::string_view POSTOS_NOS_CABECALHOS = ": \n";

// Whether the decoded-headers text can hold a term only where the message
// itself holds it, letter case aside.
bool cabecalhos_como_na_mensagem(const IndiciosMensagem& indicios) {
    return !indicios.codificada && !indicios.entre_pecas;
}

// The next line of `texto` from `pos`, without its line feed (and without a
// carriage return just before that line feed); `pos` moves past it.
std::string_view proxima_linha(std::string_view texto, std::size_t& pos) {
    const std::size_t lf = texto.find('\n', pos);
    std::string_view linha;
    if (lf == std::string_view::npos) {
        linha = texto.substr(pos);
        pos = texto.size();
    } else {
        linha = texto.substr(pos, lf - pos);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        pos = lf + 1;
    }
    return linha;
}

template <std::size_t N>
bool contem_alguma(std::string_view texto, const std::array<std::string_view, N>& palavras) {
    for (std::string_view p : palavras)
        if (texto.find(p) != std::string_view::npos) return true;
    return false;
}

struct Encontro {
    const std::string* termo = nullptr;
    std::size_t posicao = 0;
};

Encontro primeiro_termo(std::string_view texto, std::span<const std::string> termos) {
    for (const std::string& t : termos)
        if (const std::size_t p = provas_texto::achar(texto, t); p != std::string_view::npos)
            return {&t, p};
    return {};
}

bool continuacao(std::string_view linha) {
    return linha[0] == ' ' || linha[0] == '\t';
}

// One header as it stands in the message: its name untrimmed, and its value
// with everything up to the next header or the end of the block: the rest of
// its first line, then its folded lines and the lines without a colon among
// them, which count for nothing.
struct CabecalhoCru {
    std::string_view nome;
    std::string_view valor;
};

// The headers of a message one by one, without copying anything.
class Cabecalhos {
  public:
    explicit Cabecalhos(std::string_view mensagem) : m_(mensagem) {
        // Lines before the first header (white space, folded lines, lines
        // without a colon) are passed over.
        while (pos_ < m_.size()) {
            const std::string_view linha = proxima_linha(m_, pos_);
            if (provas_texto::so_espacos(linha) || continuacao(linha)) continue;
            if (guardar_se_cabecalho(linha)) return;
        }
    }

    std::optional<CabecalhoCru> proximo() {
        if (linha_.data() == nullptr) return std::nullopt;
        const std::string_view primeira = linha_;
        const std::size_t dois_pontos = dois_pontos_;
        linha_ = {};
        CabecalhoCru c{primeira.substr(0, dois_pontos), {}};
        const std::size_t inicio_valor =
            static_cast<std::size_t>(primeira.data() - m_.data()) + dois_pontos + 1;
        std::size_t fim_valor = static_cast<std::size_t>(primeira.data() - m_.data()) + primeira.size();
        // Up to the next header's line; a line of white space ends the block.
        while (pos_ < m_.size()) {
            const std::string_view linha = proxima_linha(m_, pos_);
            if (provas_texto::so_espacos(linha)) {
                pos_ = m_.size();
                break;
            }
            if (!continuacao(linha) && guardar_se_cabecalho(linha)) break;
            fim_valor = static_cast<std::size_t>(linha.data() - m_.data()) + linha.size();
        }
        c.valor = m_.substr(inicio_valor, fim_valor - inicio_valor);
        return c;
    }

  private:
    // Keeps a line that holds a colon as the next header's.
    bool guardar_se_cabecalho(std::string_view linha) {
        dois_pontos_ = linha.find(':');
        if (dois_pontos_ == std::string_view::npos) return false;
        linha_ = linha;
        return true;
    }

    std::string_view m_;
    std::size_t pos_ = 0;      // after linha_
    std::string_view linha_;   // the next header's first line (none: null)
    std::size_t dois_pontos_ = 0;
};

// A header's value trimmed, its folded lines joined by one space, into `saida`.
void juntar_valor(std::string_view cru, std::string& saida) {
    std::size_t pos = 0;
    saida.assign(utf8::aparar(proxima_linha(cru, pos)));
    while (pos < cru.size()) {
        const std::string_view linha = proxima_linha(cru, pos);
        if (linha.empty() || !continuacao(linha)) continue;
        saida.push_back(' ');
        saida.append(utf8::aparar(linha));
    }
}

}  // namespace

std::vector<Cabecalho> ler_cabecalhos(std::string_view mensagem) {
    std::vector<Cabecalho> lista;
    Cabecalhos cabecalhos(mensagem);
    while (const auto c = cabecalhos.proximo()) {
        lista.emplace_back(provas_texto::minusculas(utf8::aparar(c->nome)), std::string());
        juntar_valor(c->valor, lista.back().second);
    }
    return lista;
}

TipoAchado tipo_do_assunto(const std::optional<std::string>& assunto) {
    if (!assunto) return TipoAchado::mensagem;
    const std::string a = provas_texto::minusculas(*assunto);
    if (contem_alguma(a, PALAVRAS_BOAS_VINDAS)) return TipoAchado::boas_vindas;
    if (contem_alguma(a, PALAVRAS_RECIBO)) return TipoAchado::recibo;
    if (contem_alguma(a, PALAVRAS_SEGURANCA)) return TipoAchado::seguranca;
    return TipoAchado::mensagem;
}

std::optional<std::string> dominio_do_remetente(std::string_view de) {
    if (const std::size_t menor = de.rfind('<'); menor != std::string_view::npos)
        de.remove_prefix(menor + 1);
    while (!de.empty() && de.back() == '>') de.remove_suffix(1);
    de = utf8::aparar(de);
    const std::size_t arroba = de.rfind('@');
    if (arroba == std::string_view::npos) return std::nullopt;
    std::string_view dominio = de.substr(arroba + 1);
    while (!dominio.empty() &&
           (dominio.back() == ' ' || dominio.back() == '"' || dominio.back() == '>'))
        dominio.remove_suffix(1);
    return provas_texto::minusculas(dominio);
}

bool dominio_de(std::string_view dominio, std::string_view base) {
    if (dominio == base) return true;
    return dominio.size() > base.size() && dominio.ends_with(base) &&
           dominio[dominio.size() - base.size() - 1] == '.';
}

std::optional<std::string> provedor_do_dominio(std::string_view dominio) {
    for (const Provedor& p : CATALOGO().provedores)
        for (const std::string& d : p.dominios)
            if (dominio_de(dominio, d)) return p.id;
    for (const auto& [id, d] : DOMINIOS_EXTRAS)
        if (dominio_de(dominio, d)) return std::string(id);
    return std::nullopt;
}

std::string nome_do_arquivo(std::string_view caminho) {
    while (!caminho.empty() && caminho.back() == '/') caminho.remove_suffix(1);
    if (const std::size_t barra = caminho.rfind('/'); barra != std::string_view::npos)
        caminho.remove_prefix(barra + 1);
    if (caminho == "." || caminho == "..") return {};
    return utf8::decodificar(caminho);
}

// A prefix that holds the whole header block: up to the first empty line after
// a line that is surely a header (not folded, with a colon). The block may end
// sooner, at a line of white space; the prefix then holds more, which the
// header reader passes over.
std::string_view com_o_bloco_de_cabecalhos(std::string_view mensagem) {
    bool tem_cabecalho = false;
    std::size_t pos = 0;
    while (pos < mensagem.size()) {
        const std::size_t inicio = pos;
        const std::string_view linha = proxima_linha(mensagem, pos);
        if (linha.empty()) {
            if (tem_cabecalho) return mensagem.substr(0, inicio);
            continue;
        }
        if (linha[0] != ' ' && linha[0] != '\t' && linha.find(':') != std::string_view::npos)
            tem_cabecalho = true;
    }
    return mensagem;
}

bool termo_entre_pecas(std::span<const std::string> termos) {
    for (const std::string& t : termos)
        if (t.find_first_of(POSTOS_NOS_CABECALHOS) != std::string::npos) return true;
    return false;
}

IndiciosMensagem indicios_da_mensagem(std::string_view bytes, std::span<const std::string> termos) {
    return {provas_texto::pode_conter(bytes, termos),
            provas_texto::achar(bytes, provas_texto::INICIO_PALAVRA_CODIFICADA) !=
                std::string_view::npos,
            termo_entre_pecas(termos)};
}

std::optional<std::string_view> parte_que_decide(std::string_view mensagem,
                                                 std::span<const std::string>,
                                                 const IndiciosMensagem& indicios) {
    if (indicios.termo) return mensagem;
    if (cabecalhos_como_na_mensagem(indicios)) return std::nullopt;
    return com_o_bloco_de_cabecalhos(mensagem);
}

std::optional<std::string_view> parte_que_decide(std::string_view mensagem,
                                                 std::span<const std::string> termos) {
    return parte_que_decide(mensagem, termos, indicios_da_mensagem(mensagem, termos));
}

bool nenhuma_mensagem_contem(std::string_view bytes, std::span<const std::string> termos) {
    const IndiciosMensagem indicios = indicios_da_mensagem(bytes, termos);
    return !indicios.termo && cabecalhos_como_na_mensagem(indicios);
}

std::optional<Achado> analisar_mensagem(std::string_view caminho, std::string_view mensagem,
                                        std::span<const std::string> termos) {
    return analisar_mensagem(caminho, mensagem, termos, indicios_da_mensagem(mensagem, termos));
}

std::optional<Achado> analisar_mensagem(std::string_view caminho, std::string_view mensagem,
                                        std::span<const std::string> termos,
                                        const IndiciosMensagem& indicios) {
    const bool talvez_na_mensagem = indicios.termo;
    if (!talvez_na_mensagem && cabecalhos_como_na_mensagem(indicios)) return std::nullopt;
    if (!talvez_na_mensagem && !indicios.entre_pecas) {
        // No term stands in the message itself and none holds what the
        // decoded-headers text puts between pieces: one can stand there only
        // inside the decoded value of a header that holds an encoded word.
        bool em_alguma = false;
        std::string valor;
        Cabecalhos lidos(mensagem);
        while (const auto c = lidos.proximo()) {
            // Joining adds only spaces, so an encoded word's start in the
            // joined value stands in what it is joined from.
            if (c->valor.find(provas_texto::INICIO_PALAVRA_CODIFICADA) == std::string_view::npos)
                continue;
            juntar_valor(c->valor, valor);
            if (valor.find(provas_texto::INICIO_PALAVRA_CODIFICADA) == std::string::npos) continue;
            const std::string decodificado = provas_texto::minusculas(decodificar_cabecalho(valor));
            if (primeiro_termo(decodificado, termos).termo) {
                em_alguma = true;
                break;
            }
        }
        if (!em_alguma) return std::nullopt;
    }
    const std::vector<Cabecalho> cabecalhos = ler_cabecalhos(mensagem);

    std::vector<std::string> decodificados;
    decodificados.reserve(cabecalhos.size());
    std::string texto_cabecalhos;
    for (const auto& [nome, valor] : cabecalhos) {
        decodificados.push_back(decodificar_cabecalho(valor));
        texto_cabecalhos.append(nome).append(SEPARADOR_CABECALHO);
        texto_cabecalhos.append(decodificados.back()).push_back('\n');
    }
    texto_cabecalhos = provas_texto::minusculas(texto_cabecalhos);

    std::string texto_inteiro;
    std::string_view onde = texto_cabecalhos;
    Encontro encontro = primeiro_termo(texto_cabecalhos, termos);
    if (!encontro.termo) {
        if (!talvez_na_mensagem) return std::nullopt;
        texto_inteiro = provas_texto::minusculas(mensagem);
        onde = texto_inteiro;
        encontro = primeiro_termo(texto_inteiro, termos);
        if (!encontro.termo) return std::nullopt;
    }

    const std::string* assunto = nullptr;
    const std::string* de = nullptr;
    const std::string* data_bruta = nullptr;
    for (std::size_t i = 0; i < cabecalhos.size(); ++i) {
        const std::string& nome = cabecalhos[i].first;
        if (!assunto && nome == "subject") assunto = &decodificados[i];
        if (!de && nome == "from") de = &decodificados[i];
        if (!data_bruta && nome == "date") data_bruta = &cabecalhos[i].second;
    }

    Achado a;
    a.caminho = utf8::decodificar(caminho);
    a.nome = nome_do_arquivo(caminho);
    if (assunto) a.assunto = *assunto;
    if (de) a.de = *de;
    a.tipo = tipo_do_assunto(a.assunto);
    if (de)
        if (auto dominio = dominio_do_remetente(*de)) a.provedor = provedor_do_dominio(*dominio);
    if (data_bruta) a.data = data_da_mensagem(*data_bruta);
    a.termo = *encontro.termo;
    a.trecho = trecho_em_volta(onde, encontro.posicao, encontro.termo->size());
    return a;
}

}  // namespace contas
