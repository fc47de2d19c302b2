// Micro-benchmarks of the hot paths: the token reader with number parsing, fixed_9_3 output and
// general notation.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "common/text/number_formatting.h"
#include "common/text/token_reader.h"

namespace {

using namespace plots;

// Survey-like values: UTM coordinates with four decimals and small corrections.
std::vector<double> survey_values(std::size_t count) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> east(400000.0, 600000.0);
  std::normal_distribution<double> correction(0.0, 0.06);
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) {
    const double value = i % 2 == 0 ? east(random) : correction(random);
    values.push_back(std::round(value * 1e4) / 1e4);
  }
  return values;
}

std::string survey_text(std::size_t count) {
  std::string text;
  char number[64];
  for (const double value : survey_values(count)) {
    text.append(number, static_cast<std::size_t>(std::snprintf(number, sizeof number, "%.4f ", value)));
  }
  return text;
}

void BM_ReadReals(benchmark::State& state) {
  const std::string text = survey_text(100000);
  for (auto _ : state) {
    TokenReader reader(text);
    double value = 0;
    double sum = 0;
    while (reader.read_real(value)) sum += value;
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 100000));
}
BENCHMARK(BM_ReadReals);

void BM_SkipReals(benchmark::State& state) {
  const std::string text = survey_text(100000);
  for (auto _ : state) {
    TokenReader reader(text);
    std::size_t count = 0;
    while (reader.skip_real()) ++count;
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 100000));
}
BENCHMARK(BM_SkipReals);

void BM_ReadWords(benchmark::State& state) {
  const std::string text = survey_text(100000);
  for (auto _ : state) {
    TokenReader reader(text);
    std::string_view word;
    std::size_t length = 0;
    while (reader.read_word(word)) length += word.size();
    benchmark::DoNotOptimize(length);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadWords);

void BM_Fixed93(benchmark::State& state) {
  const std::vector<double> values = survey_values(100000);
  char text[kMaxNumberChars];
  for (auto _ : state) {
    std::size_t length = 0;
    for (const double value : values) length += format_number(text, FormattedNumber{fixed_9_3, value});
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_Fixed93);

void BM_Fixed93Exactly(benchmark::State& state) {
  const std::vector<double> values = survey_values(100000);
  char text[kMaxNumberChars];
  for (auto _ : state) {
    std::size_t length = 0;
    for (const double value : values) length += format_number_exactly(text, FormattedNumber{fixed_9_3, value});
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_Fixed93Exactly);

void BM_General12(benchmark::State& state) {
  const std::vector<double> values = survey_values(100000);
  char text[kMaxNumberChars];
  for (auto _ : state) {
    std::size_t length = 0;
    for (const double value : values) length += format_number(text, GeneralNumber{value, 12});
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_General12);

}  // namespace

BENCHMARK_MAIN();
