#include "app/fundo/pool_trabalho.hpp"

#include <exception>
#include <memory>
#include <system_error>
#include <utility>

#include "app/fundo/falha_tarefa.hpp"

namespace app {

PoolTrabalho::PoolTrabalho(std::chrono::milliseconds ocioso_maximo, CriarThread criar)
    : ocioso_maximo_(ocioso_maximo), criar_(std::move(criar)) {
    if (!criar_) {
        criar_ = [](std::function<void()> corpo) { return std::thread(std::move(corpo)); };
    }
}

PoolTrabalho::~PoolTrabalho() {
    std::vector<std::thread> todas;
    {
        std::unique_lock trava(mutex_);
        encerrando_ = true;
        sinal_.notify_all();
        for (auto& [id, t] : vivas_) todas.push_back(std::move(t));
        vivas_.clear();
        for (auto& t : terminadas_) todas.push_back(std::move(t));
        terminadas_.clear();
    }
    for (auto& t : todas) {
        if (t.joinable()) t.join();
    }
}

std::size_t PoolTrabalho::threads() const {
    std::lock_guard trava(mutex_);
    return vivas_.size();
}

std::size_t PoolTrabalho::ociosas() const {
    std::lock_guard trava(mutex_);
    return ociosos_;
}

void PoolTrabalho::submeter(Trabalho trabalho, Falha falha) {
    std::unique_lock trava(mutex_);
    recolher_terminadas(trava);
    auto job = std::make_shared<Job>(Job{proximo_numero_++, std::move(trabalho), std::move(falha)});
    if (encerrando_) {
        trava.unlock();
        job->falha(descricao_cancelada(job->numero));
        return;
    }
    if (ociosos_ > 0) {
        --ociosos_;
        fila_.push_back(std::move(*job));
        sinal_.notify_one();
        return;
    }
    // The new thread touches the pool's lists only after its first job, under
    // this lock, which is held here until its thread object is stored.
    std::string erro;
    try {
        std::thread t = criar_([this, job] { laco(std::move(*job)); });
        auto id = t.get_id();
        vivas_.emplace(id, std::move(t));
        return;
    } catch (const std::system_error& e) {
        erro = descricao_sem_thread(e.code());
    } catch (const std::exception& e) {
        erro = descricao_sem_thread(e.what());
    }
    trava.unlock();
    job->falha(std::move(erro));
}

void PoolTrabalho::executar(Job& job) {
    std::string descricao;
    try {
        job.trabalho();
        return;
    } catch (const std::exception& e) {
        descricao = descricao_panico(job.numero, e.what());
    } catch (...) {
        descricao = descricao_panico(job.numero);
    }
    try {
        job.falha(std::move(descricao));
    } catch (...) {
        // Nothing is left to tell: the reply path itself failed.
    }
}

void PoolTrabalho::laco(Job primeiro) {
    executar(primeiro);
    primeiro = {};
    std::unique_lock trava(mutex_);
    for (;;) {
        ++ociosos_;
        bool tem = sinal_.wait_for(trava, ocioso_maximo_,
                                   [this] { return !fila_.empty() || encerrando_; });
        if (tem && !fila_.empty()) {
            Job job = std::move(fila_.front());
            fila_.pop_front();
            trava.unlock();
            executar(job);
            job = {};
            trava.lock();
            continue;
        }
        --ociosos_;
        break;
    }
    // The destructor joins whatever it finds; otherwise a later submission does.
    auto eu = vivas_.find(std::this_thread::get_id());
    if (eu != vivas_.end()) {
        terminadas_.push_back(std::move(eu->second));
        vivas_.erase(eu);
    }
}

void PoolTrabalho::recolher_terminadas(std::unique_lock<std::mutex>& trava) {
    if (terminadas_.empty()) return;
    std::vector<std::thread> juntar;
    juntar.swap(terminadas_);
    trava.unlock();
    for (auto& t : juntar) t.join();
    trava.lock();
}

}  // namespace app
