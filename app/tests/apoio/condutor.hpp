/*
 * Starts the bridge binary named by PONTE_TESTE with posix_spawn, with its standard input and
 * output joined to two pipes, and lets a test talk to it in lines of JSON. `chamar` writes a call
 * with a rising id. `proxima` reads one line at a time through a buffer, waiting with poll against
 * a deadline. `resposta` picks out the reply to one id and parks replies to other ids in
 * `guardadas_`. `terminar` closes the input, drains the output and reaps the child; without it,
 * the destructor kills and reaps the child. Every line read is also kept in `linhas_`.
 */
#pragma once
// Drives the test bridge as a child process: JSON calls in, lines out.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace app::teste {

class Condutor {
  public:
    // The child's environment: this process's, less the variables that choose
    // the data folder and the language, plus `extra`.
    explicit Condutor(const std::map<std::string, std::string>& extra) {
        // An entry is dropped only when it starts with a listed name followed by "=", so a longer
        // name that merely shares the prefix is kept.
        static const char* const REMOVIDAS[] = {"APPDATA",
                                                "XDG_CONFIG_HOME",
                                                "USERPROFILE",
                                                "HOME",
                                                "LANGUAGE",
                                                "LC_ALL",
                                                "LC_MESSAGES",
                                                "LANG",
                                                "TAVREL_ACCOUNT_RECOVERY_IDIOMA"};
        std::vector<std::string> ambiente;
        for (char** e = environ; *e; ++e) {
            std::string v = *e;
            bool fora = false;
            for (const char* r : REMOVIDAS) fora |= v.starts_with(std::string(r) + "=");
            if (!fora) ambiente.push_back(v);
        }
        for (const auto& [k, v] : extra) ambiente.push_back(k + "=" + v);
        // `envp` points into the strings of `ambiente`, which must stay alive and unchanged until
        // posix_spawn has used them.
        std::vector<char*> envp;
        for (auto& v : ambiente) envp.push_back(v.data());
        envp.push_back(nullptr);

        int entrada[2], saida[2];
        // Both pipes are close-on-exec, so only the dup2 copies on descriptors 0 and 1 reach the
        // child; the child then sees end of input when the parent closes `escrita_`.
        EXPECT_EQ(::pipe2(entrada, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(saida, O_CLOEXEC), 0);
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_adddup2(&acoes, entrada[0], 0);
        posix_spawn_file_actions_adddup2(&acoes, saida[1], 1);
        // Copied into a writable array because argv takes non-const char pointers.
        char caminho[] = PONTE_TESTE;
        char* argv[] = {caminho, nullptr};
        EXPECT_EQ(::posix_spawn(&pid_, caminho, &acoes, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&acoes);
        ::close(entrada[0]);
        ::close(saida[1]);
        // With the child's pipe ends closed above, read on `leitura_` returns 0 once the child has
        // exited. SIGPIPE is ignored below, so writing to a dead child fails with an error instead
        // of killing the test process.
        escrita_ = entrada[1];
        leitura_ = saida[0];
        ::signal(SIGPIPE, SIG_IGN);
    }
    // Closes the input first. A child not already reaped by `terminar` is killed and waited for,
    // so no bridge keeps running after the test.
    ~Condutor() {
        fechar_entrada();
        if (pid_ > 0 && !terminou_) {
            ::kill(pid_, SIGKILL);
            int st;
            ::waitpid(pid_, &st, 0);
        }
        if (leitura_ >= 0) ::close(leitura_);
    }
    Condutor(const Condutor&) = delete;
    Condutor& operator=(const Condutor&) = delete;

    void enviar(const std::string& linha) {
        std::string l = linha + "\n";
        // A short or failed write fails the test and returns from this method.
        ASSERT_EQ(::write(escrita_, l.data(), l.size()), static_cast<ssize_t>(l.size()));
    }

    // Sends a call with the next id and gives that id.
    int chamar(const std::string& comando, const std::string& args = "{}") {
        // Ids start at 1 and rise by one per call. `comando` and `args` are pasted in unescaped,
        // so `args` must already be JSON text.
        int id = ++ultimo_id_;
        enviar("{\"id\":" + std::to_string(id) + ",\"comando\":\"" + comando +
               "\",\"args\":" + args + "}");
        return id;
    }

    // The next line written by the bridge, or none at the end or after the timeout.
    std::optional<std::string> proxima(std::chrono::seconds prazo = std::chrono::seconds(120)) {
        // A full line already in `buffer_` is returned before any more is read, so several lines
        // from one read come out one per call.
        auto limite = std::chrono::steady_clock::now() + prazo;
        for (;;) {
            auto fim = buffer_.find('\n');
            if (fim != std::string::npos) {
                std::string l = buffer_.substr(0, fim);
                buffer_.erase(0, fim + 1);
                linhas_.push_back(l);
                return l;
            }
            auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                limite - std::chrono::steady_clock::now());
            // The remaining time is recomputed on each pass, so `prazo` bounds the whole wait
            // however many reads it takes.
            if (resta.count() <= 0) return std::nullopt;
            pollfd p{leitura_, POLLIN, 0};
            // A poll timeout or interruption just loops back to the deadline check.
            if (::poll(&p, 1, static_cast<int>(resta.count())) <= 0) continue;
            char bloco[4096];
            ssize_t n = ::read(leitura_, bloco, sizeof bloco);
            // End of file or a read error ends the stream; a partial line left in `buffer_` is not
            // returned.
            if (n <= 0) return std::nullopt;
            buffer_.append(bloco, static_cast<std::size_t>(n));
        }
    }

    // The reply of `id`, "{" followed by what came after "{"id":N,"; replies to
    // other calls met on the way are kept for their turn.
    std::string resposta(int id) {
        // The prefix includes the comma, so for id 1 the prefix `{"id":1,` does not match a reply
        // that starts `{"id":12,`.
        const std::string prefixo = "{\"id\":" + std::to_string(id) + ",";
        for (auto it = guardadas_.begin(); it != guardadas_.end(); ++it) {
            if (it->starts_with(prefixo)) {
                // For the line `{"id":3,"ok":true}` and id 3, the result is `{"ok":true}`.
                std::string r = "{" + it->substr(prefixo.size());
                guardadas_.erase(it);
                return r;
            }
        }
        while (auto l = proxima()) {
            if (l->starts_with(prefixo)) return "{" + l->substr(prefixo.size());
            // Other lines, such as events, are still recorded in `linhas_` by `proxima`, but they
            // are not parked for later.
            if (l->starts_with("{\"id\":")) guardadas_.push_back(*l);
        }
        ADD_FAILURE() << "no reply to call " << id;
        return {};
    }

    void fechar_entrada() {
        if (escrita_ >= 0) ::close(escrita_);
        escrita_ = -1;
    }

    // Closes the input, reads what is left and gives the exit status.
    int terminar() {
        fechar_entrada();
        // Draining to end of file lets the child finish writing before waitpid. Each `proxima`
        // call can wait up to its default timeout.
        while (proxima()) {
        }
        int st = 0;
        ::waitpid(pid_, &st, 0);
        terminou_ = true;
        // Gives -1 when the child did not exit normally, for example when a signal ended it.
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

    // Every line read so far, in order.
    const std::vector<std::string>& linhas() const { return linhas_; }

  private:
    pid_t pid_ = -1;
    int escrita_ = -1;
    int leitura_ = -1;
    // Keeps the destructor from killing or waiting on a child that `terminar` already reaped.
    bool terminou_ = false;
    int ultimo_id_ = 0;
    std::string buffer_;
    std::vector<std::string> linhas_;
    std::vector<std::string> guardadas_;
};

}  // namespace app::teste
