// Fitting the window to its monitor's usable area, in physical pixels.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/inicio/ajuste_janela.hpp"

using app::ajustar_janela;
using app::plataforma::JanelaPrincipal;
using app::plataforma::Tamanho;

namespace {

// A fake window: an empty area or tamanho stands for something the platform cannot report, feitas
// records the calls in order, pedido holds the requested size, and aceita_tamanho sets what
// definir_tamanho returns.
struct JanelaFalsa : JanelaPrincipal {
    std::optional<Tamanho> area;
    std::optional<Tamanho> tamanho;
    bool aceita_tamanho = true;
    std::vector<std::string> feitas;
    std::optional<Tamanho> pedido;

    std::optional<Tamanho> area_trabalho() override { return area; }
    std::optional<Tamanho> tamanho_externo() override { return tamanho; }
    bool definir_tamanho(Tamanho t) override {
        feitas.push_back("definir_tamanho");
        pedido = t;
        return aceita_tamanho;
    }
    void centralizar() override { feitas.push_back("centralizar"); }
};

}  // namespace

// Each axis is clamped to the usable area on its own: with an area of 1366x728 and a window of
// 1280x800, the width fits and the height is cut, giving 1280x728. The last case checks a width at
// the 32-bit unsigned maximum.
TEST(AjusteJanela, ShrinksOnlyTheAxesThatDoNotFitAndCentres) {
    struct Caso {
        Tamanho area, janela;
        std::optional<Tamanho> novo;  // none: left alone
    };
    const std::vector<Caso> casos = {
        {{1920, 1040}, {1280, 800}, std::nullopt},
        {{1366, 728}, {1280, 800}, Tamanho{1280, 728}},
        {{1024, 728}, {1280, 800}, Tamanho{1024, 728}},
        {{1280, 800}, {1280, 800}, std::nullopt},
        {{2560, 1032}, {1920, 1200}, Tamanho{1920, 1032}},
        {{1279, 800}, {1280, 800}, Tamanho{1279, 800}},
        {{800, 600}, {1280, 800}, Tamanho{800, 600}},
        {{4294967295u, 10}, {4294967295u, 11}, Tamanho{4294967295u, 10}},
    };
    for (const auto& c : casos) {
        JanelaFalsa j;
        j.area = c.area;
        j.tamanho = c.janela;
        ajustar_janela(j);
        std::string caso = std::to_string(c.area.largura) + "x" + std::to_string(c.area.altura);
        // When nothing needs to shrink, neither resize nor centring is called.
        if (!c.novo) {
            EXPECT_TRUE(j.feitas.empty()) << caso;
        } else {
            EXPECT_EQ(j.pedido, c.novo) << caso;
            EXPECT_EQ(j.feitas, (std::vector<std::string>{"definir_tamanho", "centralizar"}))
                << caso;
        }
    }
}

// If either the monitor's area or the window's size is unknown, the window is not touched at all.
TEST(AjusteJanela, WhatCannotBeToldLeavesTheWindowAlone) {
    JanelaFalsa sem_monitor;
    sem_monitor.tamanho = Tamanho{1280, 800};
    ajustar_janela(sem_monitor);
    EXPECT_TRUE(sem_monitor.feitas.empty());

    JanelaFalsa sem_tamanho;
    sem_tamanho.area = Tamanho{1024, 600};
    ajustar_janela(sem_tamanho);
    EXPECT_TRUE(sem_tamanho.feitas.empty());
}

// When the platform refuses the new size, centring is skipped.
TEST(AjusteJanela, ARefusedSizeIsNotFollowedByCentring) {
    JanelaFalsa j;
    j.area = Tamanho{1024, 600};
    j.tamanho = Tamanho{1280, 800};
    j.aceita_tamanho = false;
    ajustar_janela(j);
    EXPECT_EQ(j.feitas, std::vector<std::string>{"definir_tamanho"});
}
