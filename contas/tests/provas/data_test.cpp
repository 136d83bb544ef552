/*
 * Checks date reading from Date header values through a table of raw values and expected days
 * written as "YYYY-MM-DD". data_da_mensagem is expected to decode encoded words and skip trailing
 * parenthesized comments. It must refuse a weekday that disagrees with the date, days the month
 * lacks, out-of-range times or offsets, a missing or unlisted zone, a long month name, a
 * single-digit hour and trailing text. ler_data_rfc2822 is held to the stricter form with nothing
 * after the zone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "contas/provas/data.hpp"

namespace contas {
namespace {

// One table row; an empty optional means the value must give no day at all.
struct CasoData {
    const char* valor;
    std::optional<std::string> dia;
};

TEST(ProvasData, LeDatasDoCabecalhoDate) {
    const CasoData casos[] = {
        {"Tue, 5 Mar 2024 09:12:01 -0300 (BRT)", "2024-03-05"},
        // Late in the evening west of Greenwich: still the day written, not UTC's.
        {"Tue, 5 Mar 2024 23:59:59 -0300", "2024-03-05"},
        {"Wed, 06 Mar 2024 00:30:00 +1400", "2024-03-06"},
        {"5 Mar 2024 09:12 +0000", "2024-03-05"},
        {"  Tue ,5 Mar 2024 09:12:01 GMT  ", "2024-03-05"},
        {"tue, 5 mar 2024 09:12:01 est", "2024-03-05"},
        {"Tue, 5 Mar 2024 09:12:01 Z", "2024-03-05"},
        {"Tue,\t5  Mar 2024 09:12:01 +0100 (CET) (again)", "2024-03-05"},
        {"Thu, 29 Feb 2024 10:00:00 +0000", "2024-02-29"},
        {"Fri, 31 Dec 1999 23:59:60 +0000", "1999-12-31"},
        {"Sat, 2 Mar 24 09:12:01 +0000", "2024-03-02"},
        {"2 Mar 99 09:12:01 +0000", "1999-03-02"},
        {"2 Mar 124 09:12:01 +0000", "2024-03-02"},
        {"=?utf-8?Q?Tue,_5_Mar_2024_09:12:01_-0300?=", "2024-03-05"},
        // Not dates, or not whole ones.
        {"yesterday", std::nullopt},
        {"", std::nullopt},
        {"Mon, 5 Mar 2024 09:12:01 -0300", std::nullopt},  // 5 March 2024 was a Tuesday
        {"Fri, 30 Feb 2024 10:00:00 +0000", std::nullopt},
        {"29 Feb 2023 10:00:00 +0000", std::nullopt},
        {"31 Apr 2024 10:00:00 +0000", std::nullopt},
        {"0 Mar 2024 10:00:00 +0000", std::nullopt},
        {"5 Mar 2024 24:00:00 +0000", std::nullopt},
        {"5 Mar 2024 09:60:00 +0000", std::nullopt},
        {"5 Mar 2024 09:12:01 -0360", std::nullopt},
        {"5 Mar 2024 09:12:01", std::nullopt},
        {"5 Mar 2024 09:12:01 UTC", std::nullopt},
        {"5 Mar 2024 09:12:01 J", std::nullopt},
        {"5 March 2024 09:12:01 +0000", std::nullopt},
        {"5 Mar 20245 09:12:01 +0000", std::nullopt},
        {"5 Mar 2024 9:12:01 +0000", std::nullopt},
        {"5 Mar 2024 09:12:01 +0000 trailing", std::nullopt},
        {"5 Mar 2024 09:12:01 +0000(BRT)", std::nullopt},
        {"2024-03-05T09:12:01Z", std::nullopt},
    };
    // The streamed raw value names the failing row in the report, since many rows share one loop.
    for (const auto& c : casos) EXPECT_EQ(data_da_mensagem(c.valor), c.dia) << c.valor;
}

// The same value read twice: only data_da_mensagem accepts a trailing "(BRT)", so removing
// comments is its job and not the strict reader's.
TEST(ProvasData, OLeitorNaoCortaComentarios) {
    EXPECT_EQ(ler_data_rfc2822("5 Mar 2024 09:12:01 +0000"), "2024-03-05");
    EXPECT_EQ(ler_data_rfc2822("5 Mar 2024 09:12:01 +0000 (BRT)"), std::nullopt);
}

}  // namespace
}  // namespace contas
