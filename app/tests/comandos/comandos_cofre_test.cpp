/*
 * Tests the vault and account commands through the shell fixture, using a file-system layer that
 * can be switched to throw on reading or to fail renames. Each test creates a vault at c.tcofre in
 * its own folder. It then drives creation, opening, password change, adding, saving and removing
 * accounts, and writing the emergency and account sheets. It checks the JSON replies and, where
 * relevant, the file bytes and the in-memory vault reached through `estado.cofre_aberto`. SetUp
 * switches the language to "en" and TearDown switches it back to "pt-BR".
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <regex>
#include <sstream>

#include "apoio/apoio_shell.hpp"
#include "contas/comum/erro_io.hpp"
#include "contas/comum/trava.hpp"
#include "contas/idioma/idioma.hpp"
#include "contas/json/leitura.hpp"

namespace app::teste {
namespace {

namespace fs = std::filesystem;

// The real system, with a switch to make the reading throw or a rename fail.
class SistemaComFalhas final : public contas::SistemaCofre {
  public:
    // Every method forwards to `contas::sistema_real()`; only `ler` and `renomear` check the
    // switches first.
    int aleatorio(std::span<unsigned char> d) const override { return real().aleatorio(d); }
    std::tm hora_local() const override { return real().hora_local(); }
    tl::expected<std::string, int> ler(const fs::path& c) const override {
        // Throws rather than returning an error, so the job fails while it holds the vault lock.
        if (lancar_ao_ler) throw std::runtime_error("leitura \"quebrada\"");
        return real().ler(c);
    }
    bool existe(const fs::path& c) const override { return real().existe(c); }
    tl::expected<fs::path, int> resolver_link(const fs::path& c) const override {
        return real().resolver_link(c);
    }
    int criar_pastas(const fs::path& p) const override { return real().criar_pastas(p); }
    int escrever(const fs::path& c, std::string_view b) const override {
        return real().escrever(c, b);
    }
    int sincronizar(const fs::path& c) const override { return real().sincronizar(c); }
    int renomear(const fs::path& o, const fs::path& d) const override {
        // A nonzero `falha_renomear` is returned as the error number instead of renaming; 0 means
        // the rename really happens.
        return falha_renomear ? falha_renomear : real().renomear(o, d);
    }
    int renomear_sem_substituir(const fs::path& o, const fs::path& d) const override {
        return real().renomear_sem_substituir(o, d);
    }
    int remover(const fs::path& c) const override { return real().remover(c); }

    bool lancar_ao_ler = false;
    int falha_renomear = 0;

  private:
    static const contas::SistemaCofre& real() { return contas::sistema_real(); }
};

// Reads the whole file as bytes; a missing file gives an empty string.
std::string ler_arquivo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ComandosCofre : public ShellTeste {
  protected:
    void SetUp() override {
        // Points the services at the switchable layer before any call is made.
        servicos.sistema = &sistema;
        contas::definir_idioma_atual("en");
    }
    void TearDown() override {
        contas::definir_idioma_atual("pt-BR");
        ShellTeste::TearDown();
    }

    std::string arquivo() { return (pasta_temporaria() / "c.tcofre").string(); }

    Resposta criar(std::string_view senha = "senha-muito-boa") {
        return chamar("cofre_criar",
                      "{\"senha\":" + texto_json(senha) +
                          ",\"declaracao\":true,\"caminho\":" + texto_json(arquivo()) + "}");
    }
    Resposta abrir(std::string_view senha) {
        return chamar("cofre_abrir", "{\"senha\":" + texto_json(senha) +
                                         ",\"caminho\":" + texto_json(arquivo()) + "}");
    }
    // Adds an account and gives it as the vault stored it.
    contas::json::Valor adicionar(std::string_view conta_json) {
        // A failed reply marks the test failed; an unreadable reply gives an empty value.
        Resposta r = chamar("conta_adicionar", "{\"conta\":" + std::string(conta_json) + "}");
        EXPECT_TRUE(r.ok()) << r.json;
        auto v = contas::json::ler(r.json);
        return v ? *v : contas::json::Valor{};
    }

    SistemaComFalhas sistema;
};

TEST_F(ComandosCofre, CriarAbrirFecharETrocarASenha) {
    Resposta r = criar();
    ASSERT_TRUE(r.ok()) << r.json;
    // The reply must hold exactly the path, an empty account list and a declaration time. The
    // path's JSON text is regex-escaped so that characters such as "." match literally.
    EXPECT_TRUE(std::regex_match(
        r.json, std::regex("\\{\"caminho\":" +
                           std::regex_replace(texto_json(arquivo()),
                                              std::regex("[.^$|()\\[\\]{}*+?\\\\]"), "\\$&") +
                           ",\"contas\":\\[\\],\"declaracao_em\":\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:"
                           "\\d\\d:\\d\\d\"\\}")))
        << r.json;

    // An empty id is replaced by a generated one of 16 lowercase hex digits.
    auto conta = adicionar(R"({"id":"","provedor":"google","apelido":"pessoal"})");
    const std::string id = conta.membro("id")->texto;
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{16}"))) << id;

    EXPECT_EQ(chamar("cofre_fechar").json, "null");
    // With the vault closed, declaring finds no vault.
    EXPECT_EQ(chamar("cofre_declarar").json, R"({"erro":"nao_existe"})");
    EXPECT_EQ(abrir("senha-errada").json, R"({"erro":"senha_errada"})");
    r = abrir("senha-muito-boa");
    ASSERT_TRUE(r.ok()) << r.json;
    EXPECT_NE(r.json.find("\"id\":\"" + id + "\""), std::string::npos);

    r = chamar("cofre_trocar_senha", R"({"atual":"senha-muito-boa","nova":"curta"})");
    EXPECT_EQ(r.json, R"({"erro":"senha_fraca","minimo":10})");
    r = chamar("cofre_trocar_senha", R"({"atual":"outra-qualquer","nova":"senha-nova-boa"})");
    EXPECT_EQ(r.json, R"({"erro":"senha_errada"})");
    r = chamar("cofre_trocar_senha", R"({"atual":"senha-muito-boa","nova":"senha-nova-boa"})");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.json, "null");
    // After the change, the old password no longer opens the vault.
    EXPECT_EQ(abrir("senha-muito-boa").json, R"({"erro":"senha_errada"})");
    EXPECT_TRUE(abrir("senha-nova-boa").ok());
}

TEST_F(ComandosCofre, RecusasDeCriar) {
    const std::string caminho = texto_json(arquivo());
    // A missing declaration, a weak password, an existing file and an existing folder are each
    // refused, and the weak password leaves no file behind.
    EXPECT_EQ(chamar("cofre_criar",
                     "{\"senha\":\"senha-muito-boa\",\"declaracao\":false,"
                     "\"caminho\":" +
                         caminho + "}")
                  .json,
              R"({"erro":"sem_declaracao"})");
    EXPECT_EQ(criar("123456789").json, R"({"erro":"senha_fraca","minimo":10})");
    EXPECT_FALSE(fs::exists(arquivo()));
    EXPECT_TRUE(criar().ok());
    EXPECT_EQ(criar().json, R"({"erro":"ja_existe"})");
    fs::create_directory(pasta_temporaria() / "pasta");
    EXPECT_EQ(chamar("cofre_criar",
                     "{\"senha\":\"senha-muito-boa\",\"declaracao\":true,"
                     "\"caminho\":" +
                         texto_json((pasta_temporaria() / "pasta").string()) + "}")
                  .json,
              R"({"erro":"ja_existe"})");
    // A NUL would cut the path short, onto the vault just made: refused as an invalid argument.
    const std::string invalido =
        "{\"erro\":\"disco\",\"mensagem\":" + texto_json(contas::erro_io_texto(EINVAL)) + "}";
    // The explicit length 3 keeps the NUL. Cut at the NUL, the path would name the vault just
    // made, so opening must fail with the EINVAL text instead of opening that vault.
    const std::string com_nul = texto_json(arquivo() + std::string("\0.b", 3));
    EXPECT_EQ(
        chamar("cofre_abrir", "{\"senha\":\"senha-muito-boa\",\"caminho\":" + com_nul + "}").json,
        invalido);
    EXPECT_EQ(
        chamar("cofre_criar",
               "{\"senha\":\"senha-muito-boa\",\"declaracao\":true,"
               "\"caminho\":" +
                   texto_json((pasta_temporaria() / "novo").string() + std::string("\0x", 2)) + "}")
            .json,
        invalido);
    // A refused path with a NUL creates nothing at the name before the NUL.
    EXPECT_FALSE(fs::exists(pasta_temporaria() / "novo"));
}

TEST_F(ComandosCofre, RemoverEDeclarar) {
    ASSERT_TRUE(criar().ok());
    auto a = adicionar(R"({"id":"x","provedor":"google","apelido":"a"})");
    const std::string id = a.membro("id")->texto;
    const std::string antes = ler_arquivo(arquivo());
    // An unknown id is refused before anything is written, so the file bytes stay the same.
    EXPECT_EQ(chamar("conta_remover", R"({"id":"0000000000000000"})").json,
              R"({"erro":"conta_nao_encontrada"})");
    EXPECT_EQ(ler_arquivo(arquivo()), antes);  // nothing written
    EXPECT_EQ(chamar("conta_remover", "{\"id\":\"" + id + "\"}").json, "null");
    EXPECT_NE(ler_arquivo(arquivo()), antes);
    Resposta r = chamar("cofre_declarar");
    ASSERT_TRUE(r.ok());
    EXPECT_NE(r.json.find("\"contas\":[],\"declaracao_em\":\""), std::string::npos) << r.json;
    // An empty vault still has its emergency sheet.
    Resposta folha =
        chamar("folha_gravar", "{\"destino\":" + texto_json(pasta_temporaria().string()) + "}");
    ASSERT_TRUE(folha.ok()) << folha.json;
    // The reply is the written sheet's full path as a JSON string.
    EXPECT_EQ(folha.json, texto_json((pasta_temporaria() / "Emergency sheet.html").string()));
    EXPECT_TRUE(fs::is_regular_file(pasta_temporaria() / "Emergency sheet.html"));
}

TEST_F(ComandosCofre, SalvarSegueAsRegrasDaConta) {
    ASSERT_TRUE(criar().ok());
    auto a = adicionar(
        R"({"id":"","provedor":"google","apelido":"a","checkup":{"2fa":true},"revisado_em":"2020-01-01"})");
    const std::string id = a.membro("id")->texto;
    const std::string criada = a.membro("criada_em")->texto;

    // Saves the account under its id with apelido "b", and pastes `resto` in as extra members.
    auto salvar = [&](std::string_view resto) {
        Resposta r = chamar("conta_salvar", "{\"conta\":{\"id\":\"" + id +
                                                "\",\"provedor\":\"google\",\"apelido\":\"b\"," +
                                                std::string(resto) + "}}");
        EXPECT_TRUE(r.ok()) << r.json;
        auto v = contas::json::ler(r.json);
        return v ? *v : contas::json::Valor{};
    };

    // Same answers: the review date stays as sent, even null.
    auto v = salvar(R"("checkup":{"2fa":true},"revisado_em":null,"criada_em":"x")");
    // Unchanged checkup answers keep revisado_em as sent, null included. A sent criada_em is
    // ignored in favour of the stored one.
    EXPECT_TRUE(v.membro("revisado_em")->eh_nulo());
    EXPECT_EQ(v.membro("criada_em")->texto, criada);
    EXPECT_EQ(v.membro("apelido")->texto, "b");
    // Changed answers: today's date, taken from the same reading as the update time.
    v = salvar(R"("checkup":{"2fa":false},"revisado_em":"1999-12-31")");
    const std::string atualizada = v.membro("atualizada_em")->texto;
    // With changed answers, the sent review date is replaced by the first 10 characters, the date
    // part, of atualizada_em.
    EXPECT_EQ(v.membro("revisado_em")->texto, atualizada.substr(0, 10));
    // Blank sheet fields are dropped, the others kept exactly.
    v = salvar(
        "\"checkup\":{\"2fa\":false},\"ficha\":{\"senha_antiga\":\"   \",\"codigos_backup\":\"\","
        "\"telefone_recuperacao\":\"\u3000\",\"identificador\":\" eu@example.com \"}");
    // Values that are only whitespace are dropped, including the ideographic space U+3000, while a
    // value with text keeps its surrounding spaces.
    EXPECT_EQ(contas::json::escrever(*v.membro("ficha")),
              R"({"identificador":" eu@example.com "})");

    // What the reply shows is what the vault keeps, in memory and on disk.
    EXPECT_EQ(chamar("cofre_fechar").json, "null");
    Resposta aberto = abrir("senha-muito-boa");
    EXPECT_NE(aberto.json.find(R"("ficha":{"identificador":" eu@example.com "})"),
              std::string::npos)
        << aberto.json;
    EXPECT_EQ(
        chamar("conta_salvar", R"({"conta":{"id":"nenhum","provedor":"p","apelido":"q"}})").json,
        R"({"erro":"conta_nao_encontrada"})");
}

TEST_F(ComandosCofre, SalvarTrocaSoAPrimeiraDeIdsRepetidos) {
    ASSERT_TRUE(criar().ok());
    auto a = adicionar(R"({"id":"","provedor":"google","apelido":"um"})");
    {
        // Copies the first account straight into memory under the vault lock, giving two accounts
        // with one id. The guard is released at the closing brace, so the command can take the
        // lock.
        auto guarda = estado.cofre_aberto->travar();
        auto& contas = (*guarda)->conteudo.contas;
        contas.push_back(contas[0]);
        contas.back().apelido = "dois";
    }
    const std::string id = a.membro("id")->texto;
    ASSERT_TRUE(chamar("conta_salvar", "{\"conta\":{\"id\":\"" + id +
                                           "\",\"provedor\":\"google\",\"apelido\":\"novo\"}}")
                    .ok());
    auto guarda = estado.cofre_aberto->travar();
    auto& contas = (*guarda)->conteudo.contas;
    ASSERT_EQ(contas.size(), 2u);
    // Only the first account with the matching id is replaced.
    EXPECT_EQ(contas[0].apelido, "novo");
    EXPECT_EQ(contas[1].apelido, "dois");
}

TEST_F(ComandosCofre, GravacaoFalhaMasAMudancaFicaNaMemoria) {
    ASSERT_TRUE(criar().ok());
    auto a = adicionar(R"({"id":"","provedor":"google","apelido":"um"})");
    const std::string antes = ler_arquivo(arquivo());
    // Every rename now fails with EACCES. Both commands answer with the disk error and the file
    // keeps its earlier bytes, yet both changes stay in memory.
    sistema.falha_renomear = EACCES;
    const std::string disco =
        "{\"erro\":\"disco\",\"mensagem\":" + texto_json(contas::erro_io_texto(EACCES)) + "}";
    Resposta r = chamar("conta_salvar", "{\"conta\":{\"id\":\"" + a.membro("id")->texto +
                                            "\",\"provedor\":\"google\",\"apelido\":\"novo\"}}");
    EXPECT_EQ(r.json, disco);
    EXPECT_EQ(chamar("conta_adicionar", R"({"conta":{"id":"","provedor":"x","apelido":"y"}})").json,
              disco);
    EXPECT_EQ(ler_arquivo(arquivo()), antes);
    {
        auto guarda = estado.cofre_aberto->travar();
        auto& contas = (*guarda)->conteudo.contas;
        ASSERT_EQ(contas.size(), 2u);
        EXPECT_EQ(contas[0].apelido, "novo");
    }
    // The next save that works writes all of it.
    sistema.falha_renomear = 0;
    // Once renames work again, declaring writes the whole vault, including the two changes that
    // failed to be written before.
    ASSERT_TRUE(chamar("cofre_declarar").ok());
    chamar("cofre_fechar");
    Resposta aberto = abrir("senha-muito-boa");
    EXPECT_NE(aberto.json.find("\"apelido\":\"novo\""), std::string::npos);
    EXPECT_NE(aberto.json.find("\"apelido\":\"y\""), std::string::npos);
}

TEST_F(ComandosCofre, DeclararERemoverComGravacaoQueFalha) {
    ASSERT_TRUE(criar().ok());
    auto a = adicionar(R"({"id":"","provedor":"google","apelido":"um"})");
    const std::string antes = ler_arquivo(arquivo());
    sistema.falha_renomear = EACCES;
    const std::string disco =
        "{\"erro\":\"disco\",\"mensagem\":" + texto_json(contas::erro_io_texto(EACCES)) + "}";
    EXPECT_EQ(chamar("cofre_declarar").json, disco);
    EXPECT_EQ(chamar("conta_remover", "{\"id\":\"" + a.membro("id")->texto + "\"}").json, disco);
    EXPECT_EQ(ler_arquivo(arquivo()), antes);
    // The removal stays in memory all the same.
    EXPECT_TRUE(estado.cofre_aberto->travar()->value().conteudo.contas.empty());
}

TEST_F(ComandosCofre, FolhasQueNaoPodemSerGravadasRecusamComOTextoDoSistema) {
    ASSERT_TRUE(criar().ok());
    auto a = adicionar(R"({"id":"","provedor":"google","apelido":"um"})");
    const fs::path arquivo_no_caminho = pasta_temporaria() / "ocupado";
    std::ofstream(arquivo_no_caminho) << "x";
    struct Caso {
        std::string destino;
        std::string esperado;
    };
    // Each destination fails before any HTML is written: a path through a regular file (ENOTDIR),
    // a NUL, an empty path and a relative one (EINVAL). The reply is the system text alone, as a
    // JSON string.
    const Caso casos[] = {
        {(arquivo_no_caminho / "sub").string(), contas::erro_io_texto(ENOTDIR)},
        // The NUL would cut the folder short onto the one before it.
        {pasta_temporaria().string() + std::string("\0/x", 3), contas::erro_io_texto(EINVAL)},
        // Empty or relative: wherever the program runs, which nobody chose.
        {"", contas::erro_io_texto(EINVAL)},
        {"relativa", contas::erro_io_texto(EINVAL)},
    };
    const fs::path antes = fs::current_path();
    // The working folder is moved into the test folder, so a relative destination, if it were
    // accepted, would show up there and be caught below.
    fs::current_path(pasta_temporaria());
    for (const Caso& c : casos) {
        const std::string d = texto_json(c.destino);
        EXPECT_EQ(chamar("folha_gravar", "{\"destino\":" + d + "}").json, texto_json(c.esperado));
        EXPECT_EQ(chamar("ficha_gravar", "{\"id\":\"" + a.membro("id")->texto +
                                             "\",\"comSegredos\":false,\"destino\":" + d +
                                             ",\"provas\":[]}")
                      .json,
                  texto_json(c.esperado));
    }
    fs::current_path(antes);
    EXPECT_FALSE(fs::exists(pasta_temporaria() / "relativa"));
    for (const auto& e : fs::recursive_directory_iterator(pasta_temporaria())) {
        EXPECT_NE(e.path().extension(), ".html") << e.path();
    }
}

TEST_F(ComandosCofre, DuasAberturasAoMesmoTempoCadaUmaComASuaVista) {
    const fs::path outro = pasta_temporaria() / "outro.tcofre";
    ASSERT_TRUE(criar().ok());
    ASSERT_TRUE(chamar("cofre_criar",
                       "{\"senha\":\"outra-senha-boa\",\"declaracao\":true,"
                       "\"caminho\":" +
                           texto_json(outro.string()) + "}")
                    .ok());
    chamar("cofre_fechar");
    // Both opens run at once on the pool. Each reply names its own vault, while the vault left
    // open may be either one.
    auto a = iniciar("cofre_abrir",
                     "{\"senha\":\"senha-muito-boa\",\"caminho\":" + texto_json(arquivo()) + "}");
    auto b =
        iniciar("cofre_abrir",
                "{\"senha\":\"outra-senha-boa\",\"caminho\":" + texto_json(outro.string()) + "}");
    Resposta ra = esperar(std::move(a)), rb = esperar(std::move(b));
    EXPECT_TRUE(ra.json.starts_with("{\"caminho\":" + texto_json(arquivo()) + ",")) << ra.json;
    EXPECT_TRUE(rb.json.starts_with("{\"caminho\":" + texto_json(outro.string()) + ",")) << rb.json;
    const fs::path aberto = estado.cofre_aberto->travar()->value().caminho;
    EXPECT_TRUE(aberto == fs::path(arquivo()) || aberto == outro) << aberto;
}

TEST_F(ComandosCofre, TrabalhoQueFalhaComATravaEnvenenaOCofre) {
    ASSERT_TRUE(criar().ok());
    // A throwing read inside the password change fails the job while it holds the vault lock. The
    // reply carries the exception text escaped twice, once for each level of quoting, and the lock
    // becomes poisoned.
    sistema.lancar_ao_ler = true;
    Resposta r =
        chamar("cofre_trocar_senha", R"({"atual":"senha-muito-boa","nova":"senha-nova-boa"})");
    EXPECT_TRUE(std::regex_match(
        r.json,
        std::regex(
            R"(\{"erro":"disco","mensagem":"task \d+ panicked with message \\"leitura \\\\\\"quebrada\\\\\\"\\""\})")))
        << r.json;
    sistema.lancar_ao_ler = false;
    ASSERT_TRUE(estado.cofre_aberto->envenenada());

    // From now on every vault command answers with this disk error. The sheet commands answer with
    // the bare message as a JSON string and write nothing.
    const std::string envenenada =
        R"({"erro":"disco","mensagem":"poisoned lock: another task failed inside"})";
    EXPECT_EQ(chamar("cofre_declarar").json, envenenada);
    EXPECT_EQ(chamar("conta_adicionar", R"({"conta":{"id":"","provedor":"x","apelido":"y"}})").json,
              envenenada);
    EXPECT_EQ(chamar("conta_salvar", R"({"conta":{"id":"a","provedor":"x","apelido":"y"}})").json,
              envenenada);
    EXPECT_EQ(chamar("conta_remover", R"({"id":"a"})").json, envenenada);
    EXPECT_EQ(
        chamar("cofre_trocar_senha", R"({"atual":"senha-muito-boa","nova":"senha-nova-boa"})").json,
        envenenada);
    const std::string destino = texto_json(pasta_temporaria().string() + "/folhas");
    const std::string texto = "\"poisoned lock: another task failed inside\"";
    EXPECT_EQ(chamar("folha_gravar", "{\"destino\":" + destino + "}").json, texto);
    EXPECT_EQ(chamar("ficha_gravar", "{\"id\":\"a\",\"comSegredos\":true,\"destino\":" + destino +
                                         ",\"provas\":[]}")
                  .json,
              texto);
    EXPECT_FALSE(fs::exists(pasta_temporaria() / "folhas"));
    // Closing changes nothing on a poisoned lock.
    EXPECT_EQ(chamar("cofre_fechar").json, "null");
    // The poisoned vault is still installed.
    EXPECT_TRUE(estado.cofre_aberto->travar()->has_value());
    // Opening installs under the same lock: refused the same way.
    EXPECT_EQ(abrir("senha-muito-boa").json, envenenada);
}

TEST(ComandosSemThread, TrabalhoQueNaoComecaEAindaAssimRespondido) {
    contas::Estado estado;
    AbridorGravado abridor;
    EventosGravados eventos;
    // The pool's thread factory always throws EAGAIN, so no job can start.
    PoolTrabalho pool(std::chrono::seconds(10), [](std::function<void()>) -> std::thread {
        throw std::system_error(EAGAIN, std::generic_category());
    });
    Servicos servicos{estado, pool, eventos, abridor};
    auto chamar = [&](std::string nome, std::string_view args) {
        std::optional<std::string> json;
        auto corpo = contas::json::ler_argumentos(args);
        // The resolver must run before `despachar_comando` returns, because `json` is read right
        // after. `*corpo` is used unchecked, so `args` must parse.
        plataforma::Resolvedor resolvedor([&](bool aceita, std::string j) {
            EXPECT_FALSE(aceita);
            json = std::move(j);
        });
        despachar_comando(servicos, plataforma::Chamada{nome, std::move(*corpo), resolvedor});
        return json.value_or("(sem resposta)");
    };
    const std::string motivo = "OS can't spawn worker thread: " + contas::erro_io_texto(EAGAIN);
    EXPECT_EQ(chamar("cofre_abrir", R"({"senha":"x"})"),
              "{\"erro\":\"disco\",\"mensagem\":" + texto_json(motivo) + "}");
    EXPECT_EQ(chamar("cofre_criar", R"({"senha":"x","declaracao":true})"),
              "{\"erro\":\"disco\",\"mensagem\":" + texto_json(motivo) + "}");
    // A search that cannot start reads as cancelled, not as a disk error.
    EXPECT_EQ(chamar("buscar_provas", R"({"pastas":[],"termos":[]})"), R"({"erro":"cancelado"})");
}

}  // namespace
}  // namespace app::teste
