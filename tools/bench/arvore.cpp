#include "arvore.hpp"

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <string_view>

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t SEMENTE = 20240305;
constexpr int EMAILS = 20000;
constexpr int TEXTOS = 8000;
constexpr int OUTROS = 6000;
constexpr int PACOTES_NODE = 1500;
constexpr int OBJETOS_GIT = 2000;
constexpr std::uint64_t MB = 1024 * 1024;

// What the person types, and how it stands in the files.
constexpr std::string_view EMAIL = "ana.souza@example.com";
constexpr std::string_view EMAIL_NO_TEXTO = "Ana.Souza@Example.COM";
constexpr std::string_view TELEFONE = "+55 (11) 98765-4321";
constexpr std::string_view TELEFONE_NO_TEXTO = "+5511987654321";

constexpr std::array<std::string_view, 64> PALAVRAS = {
    "conta",    "senha",     "acesso",    "pedido",     "entrega",   "reunião", "amanhã",
    "também",   "você",      "não",       "informação", "segurança", "código",  "atenção",
    "obrigado", "cliente",   "serviço",   "endereço",   "família",   "viagem",  "hotel",
    "the",      "and",       "account",   "meeting",    "project",   "invoice", "report",
    "schedule", "please",    "review",    "attached",   "document",  "update",  "team",
    "Olá",      "Prezada",   "Equipe",    "Brasil",     "São",       "Paulo",   "Janeiro",
    "Março",    "relatório", "orçamento", "é",          "à",         "ação",    "opção",
    "de",       "da",        "do",        "para",       "com",       "que",     "uma",
    "os",       "as",        "em",        "por",        "mais",      "como",    "mas",
    "foi"};
constexpr std::array<std::string_view, 12> ASSUNTOS = {
    "Bem-vinda ao serviço",
    "Seu recibo de compra",
    "Alerta de segurança: novo acesso",
    "Re: reunião de amanhã",
    "=?utf-8?B?Q29uZmlybWUgc2V1IGUtbWFpbA==?=",
    "=?utf-8?Q?Atualiza=C3=A7=C3=A3o_do_pedido?=",
    "Fotos da viagem",
    "Your order has shipped",
    "Weekly digest",
    "Código de verificação",
    "Fatura disponível",
    "Convite: almoço de sexta"};
constexpr std::array<std::string_view, 8> REMETENTES = {
    "Google <no-reply@accounts.google.com>",     "Facebook <security@facebookmail.com>",
    "Loja Online <pedidos@loja.example.com.br>", "Maria Lima <maria.lima@example.org>",
    "\"Banco\" <avisos@banco.example>",          "Steam Support <noreply@steampowered.com>",
    "=?utf-8?Q?Jo=C3=A3o?= <joao@example.net>",  "Newsletter <news@lista.example>"};
constexpr std::array<std::string_view, 7> DIAS = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 12> MESES = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 9> EXTENSOES_TEXTO = {"txt", "md",  "csv", "html", "json",
                                                             "xml", "ics", "vcf", "TXT"};
constexpr std::array<std::string_view, 6> EXTENSOES_OUTRAS = {"jpg", "pdf", "docx",
                                                              "png", "zip", "eml.bak"};
// Scripts whose lower-casing is not ASCII's.
constexpr std::array<std::string_view, 4> OUTRAS_ESCRITAS = {
    "ようこそ 東京 会議", "ΣΥΝΑΝΤΗΣΗ ΑΥΡΙΟ ΣΤΙΣ", "Встреча ЗАВТРА", "İSTANBUL ŞUBAT"};

class Gerador {
  public:
    explicit Gerador(Arvore& a) : arvore_(a) {}

    std::uint64_t numero(std::uint64_t n) { return rng_() % n; }
    bool chance(int por_mil) { return numero(1000) < static_cast<std::uint64_t>(por_mil); }

    void palavras(std::string& s, std::size_t bytes, bool outra_escrita = false) {
        const std::size_t alvo = s.size() + bytes;
        int na_linha = 0;
        while (s.size() < alvo) {
            if (outra_escrita && chance(50))
                s += OUTRAS_ESCRITAS[numero(OUTRAS_ESCRITAS.size())];
            else
                s += PALAVRAS[numero(PALAVRAS.size())];
            if (++na_linha == 12) {
                s += '\n';
                na_linha = 0;
            } else {
                s += ' ';
            }
        }
        s += '\n';
    }

    std::string data() {
        const int ano = 2012 + static_cast<int>(numero(13));
        const int mes = 1 + static_cast<int>(numero(12));
        const int dia = 1 + static_cast<int>(numero(28));
        // Day of the week by Sakamoto's method (0 = Sunday).
        static constexpr int T[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
        const int y = ano - (mes < 3);
        const int semana = (y + y / 4 - y / 100 + y / 400 + T[mes - 1] + dia) % 7;
        char b[64];
        std::snprintf(b, sizeof b, "%s, %d %s %d %02d:%02d:%02d %s",
                      DIAS[static_cast<std::size_t>((semana + 6) % 7)].data(), dia,
                      MESES[static_cast<std::size_t>(mes - 1)].data(), ano,
                      static_cast<int>(numero(24)), static_cast<int>(numero(60)),
                      static_cast<int>(numero(60)), chance(500) ? "-0300" : "+0000 (UTC)");
        return b;
    }

    // One message; `com_termo`: where the account shows (0 none, 1 header, 2 body).
    std::string email(int com_termo, std::size_t corpo, bool latin1 = false) {
        std::string m;
        m += "Return-Path: <bounce@mail.example>\n";
        m += "Received: from mail.example (mail.example [192.0.2.1])\n\tby mx.example with "
             "ESMTPS;\n";
        m += "From: ";
        m += REMETENTES[numero(REMETENTES.size())];
        m += "\nTo: ";
        m += com_termo == 1 ? std::string("Ana Souza <") + std::string(EMAIL_NO_TEXTO) + ">"
                            : std::string("Carlos <carlos@example.net>");
        m += "\nSubject: ";
        m += ASSUNTOS[numero(ASSUNTOS.size())];
        m += "\nDate: " + data();
        m += "\nMessage-ID: <" + std::to_string(rng_()) + "@mail.example>\n";
        m += "MIME-Version: 1.0\nContent-Type: text/plain; charset=";
        m += latin1 ? "iso-8859-1" : "utf-8";
        m += "\nContent-Transfer-Encoding: 8bit\n\n";
        palavras(m, corpo / 2);
        if (com_termo == 2) m += "Contato: " + std::string(EMAIL_NO_TEXTO) + "\n";
        palavras(m, corpo / 2);
        if (latin1) para_latin1(m);
        return m;
    }

    void escrever(const fs::path& c, const std::string& conteudo, bool aceito) {
        fs::create_directories(c.parent_path());
        std::ofstream(c, std::ios::binary) << conteudo;
        conta(conteudo.size(), aceito);
    }

    void conta(std::uint64_t tamanho, bool aceito) {
        ++arvore_.arquivos;
        if (!aceito) return;
        ++arvore_.aceitos;
        arvore_.bytes_aceitos += tamanho;
        arvore_.maior_aceito = std::max(arvore_.maior_aceito, tamanho);
    }

    // A mailbox of about `tamanho` bytes written message by message; the account
    // in one message of `por_mil`, and in the last one when `no_fim`.
    void caixa(const fs::path& c, std::uint64_t tamanho, int por_mil, bool no_fim, bool latin1) {
        fs::create_directories(c.parent_path());
        std::ofstream f(c, std::ios::binary);
        std::uint64_t escrito = 0;
        while (escrito < tamanho) {
            const bool ultima = escrito + 8000 >= tamanho;
            std::string m = "From MAILER-DAEMON Thu Jan  1 00:00:00 2015\n";
            m += email(chance(por_mil) || (ultima && no_fim) ? 2 : 0, 1000 + numero(6000), latin1);
            m += '\n';
            f << m;
            escrito += m.size();
        }
        conta(escrito, true);
    }

    std::string bytes_aleatorios(std::size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(rng_());
        return s;
    }

  private:
    // Accented letters as single Latin-1 bytes: not UTF-8, as old mailboxes hold them.
    static void para_latin1(std::string& s) {
        std::string r;
        r.reserve(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c == 0xC3 && i + 1 < s.size()) {
                r += static_cast<char>(static_cast<unsigned char>(s[i + 1]) + 0x40);
                ++i;
            } else {
                r += s[i];
            }
        }
        s.swap(r);
    }

    Arvore& arvore_;
    std::mt19937_64 rng_{SEMENTE};
};

}  // namespace

Arvore gerar_arvore(const fs::path& raiz) {
    Arvore a;
    a.termos = {std::string(EMAIL), std::string(TELEFONE)};
    Gerador g(a);
    char nome[96];

    for (int i = 0; i < EMAILS; ++i) {
        const int termo = g.chance(4) ? 1 : g.chance(4) ? 2 : 0;
        std::snprintf(nome, sizeof nome, "Emails/%d/%02d/mensagem-%05d.eml", 2012 + i % 13,
                      1 + i % 12, i);
        g.escrever(raiz / nome, g.email(termo, 500 + g.numero(10000)), true);
    }
    g.caixa(raiz / "Emails/Exportado/Todos.mbox", 200 * MB, 0, true, false);
    g.caixa(raiz / "Emails/Exportado/Arquivo-2019.mbox", 120 * MB, 0, false, false);
    g.caixa(raiz / "Emails/Exportado/Promocoes.mbox", 40 * MB, 5, false, false);
    g.caixa(raiz / "Emails/Antigo/Antigo.mbox", 30 * MB, 2, false, true);

    for (int i = 0; i < TEXTOS; ++i) {
        std::string t;
        g.palavras(t, 200 + g.numero(30000), g.chance(50));
        if (g.chance(20))
            t.insert(t.size() / 2, std::string(" ") + std::string(EMAIL_NO_TEXTO) + " ");
        if (g.chance(10))
            t.insert(t.size() / 3, std::string(" tel ") + std::string(TELEFONE_NO_TEXTO) + " ");
        std::snprintf(nome, sizeof nome, "Documentos/pasta-%02d/notas-%05d.%s", i % 40, i,
                      EXTENSOES_TEXTO[static_cast<std::size_t>(i) % EXTENSOES_TEXTO.size()].data());
        g.escrever(raiz / nome, t, true);
    }
    for (int i = 0; i < OUTROS; ++i) {
        std::snprintf(
            nome, sizeof nome, "%s/arquivo-%05d.%s", i % 2 ? "Fotos" : "Documentos/anexos", i,
            EXTENSOES_OUTRAS[static_cast<std::size_t>(i) % EXTENSOES_OUTRAS.size()].data());
        g.escrever(raiz / nome, g.bytes_aleatorios(2000 + g.numero(40000)), false);
    }
    for (int i = 0; i < PACOTES_NODE; ++i) {
        std::snprintf(nome, sizeof nome, "Projetos/site/node_modules/pacote-%04d/", i);
        std::string readme = "# pacote\nmaintainer: ";
        readme += EMAIL;
        readme += '\n';
        g.escrever(raiz / nome / "README.md", readme, false);
        g.escrever(raiz / nome / "package.json", "{\"name\":\"pacote\",\"version\":\"1.0.0\"}\n",
                   false);
        std::string js;
        g.palavras(js, 3000);
        g.escrever(raiz / nome / "index.js", js, false);
    }
    for (int i = 0; i < OBJETOS_GIT; ++i) {
        std::snprintf(nome, sizeof nome, "Projetos/site/.git/objects/%02x/%05d.txt", i % 256, i);
        g.escrever(raiz / nome, g.bytes_aleatorios(500 + g.numero(4000)), false);
    }
    return a;
}

}  // namespace bench
