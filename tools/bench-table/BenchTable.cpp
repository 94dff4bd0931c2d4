// bench-table TARGETS.tsv RESULTS.json...
//
// Prints one table: each figure of TARGETS.tsv, what the benchmarks measured for it, its target and
// whether it is met. TARGETS.tsv has a header and the columns figure, benchmark, value, unit, target:
// `value` is "time" (the benchmark's real time, converted to `unit`: ns, us, ms or s) or the name of one
// of its counters; `target` is "<= N" or ">= N". A benchmark is found by its name, with or without the
// "/iterations:N" and similar suffixes Google Benchmark adds. An optional sixth column, beside, names a
// counter of the same run printed next to the measured value (the machine's load average, say). Exits
// with 2 when an argument or a row of TARGETS.tsv is wrong, else 0; whether the targets are met is in
// the table.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Target {
    std::string figure;
    std::string benchmark;
    std::string value;
    std::string unit;
    bool atMost = true;
    double limit = 0;
    std::string beside;  // a counter printed next to the value; empty: none
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    if (!line.empty() && line.back() == '\t') out.emplace_back();
    return out;
}

std::vector<Target> ReadTargets(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Target> targets;
    std::string line;
    int row = 0;
    while (std::getline(in, line)) {
        ++row;
        if (row == 1 || line.empty()) continue;  // the header
        auto where = [&](const std::string& what) {
            return path + " row " + std::to_string(row) + ": " + what;
        };
        auto cells = SplitTabs(line);
        if (cells.size() != 5 && cells.size() != 6)
            throw std::runtime_error(
                where("expected 5 or 6 tab-separated columns, found " + std::to_string(cells.size())));
        Target t{cells[0], cells[1], cells[2], cells[3]};
        if (cells.size() == 6) t.beside = cells[5];
        const std::string& target = cells[4];
        if (target.rfind("<= ", 0) == 0)
            t.atMost = true;
        else if (target.rfind(">= ", 0) == 0)
            t.atMost = false;
        else
            throw std::runtime_error(where("column target: \"" + target + "\" is not \"<= N\" or \">= N\""));
        try {
            size_t used = 0;
            t.limit = std::stod(target.substr(3), &used);
            if (used != target.size() - 3) throw std::invalid_argument("trailing text");
        } catch (const std::exception&) {
            throw std::runtime_error(where("column target: \"" + target.substr(3) + "\" is not a number"));
        }
        if (t.value == "time" && t.unit != "ns" && t.unit != "us" && t.unit != "ms" && t.unit != "s")
            throw std::runtime_error(
                where("column unit: a time needs ns, us, ms or s, not \"" + t.unit + "\""));
        targets.push_back(std::move(t));
    }
    return targets;
}

// Every benchmark run of the result files by name (the last run of a name wins).
std::map<std::string, json> ReadRuns(const std::vector<std::string>& paths) {
    std::map<std::string, json> runs;
    for (const std::string& path : paths) {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path);
        json doc;
        try {
            doc = json::parse(in);
        } catch (const std::exception& e) {
            throw std::runtime_error(path + ": not a benchmark result (" + e.what() + ")");
        }
        if (!doc.contains("benchmarks") || !doc["benchmarks"].is_array())
            throw std::runtime_error(path + ": no \"benchmarks\" list");
        for (const json& run : doc["benchmarks"])
            if (run.contains("name") && run["name"].is_string()) runs[run["name"].get<std::string>()] = run;
    }
    return runs;
}

const json* FindRun(const std::map<std::string, json>& runs, const std::string& name) {
    if (auto exact = runs.find(name); exact != runs.end()) return &exact->second;
    for (const auto& [runName, run] : runs)
        if (runName.rfind(name + "/", 0) == 0) return &run;
    return nullptr;
}

double ToUnit(double value, const std::string& from, const std::string& to) {
    auto nanos = [](const std::string& u) {
        return u == "ns" ? 1.0 : u == "us" ? 1e3 : u == "ms" ? 1e6 : 1e9;
    };
    return value * nanos(from) / nanos(to);
}

std::string Format(double v) {
    std::ostringstream out;
    out << std::setprecision(v != 0 && (v >= 1000 || v < 0.01) ? 4 : 3) << v;
    return out.str();
}

struct Row {
    std::string figure, measured, target, met;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench-table TARGETS.tsv RESULTS.json...\n");
        return 2;
    }
    std::vector<Target> targets;
    std::map<std::string, json> runs;
    try {
        targets = ReadTargets(argv[1]);
        runs = ReadRuns(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-table: %s\n", e.what());
        return 2;
    }

    std::vector<Row> rows{{"figure", "measured", "target", "met"}};
    int unmet = 0;
    for (const Target& t : targets) {
        Row row{t.figure, "",
                (t.atMost ? "<= " : ">= ") + Format(t.limit) + (t.unit.empty() ? "" : " " + t.unit), ""};
        const json* run = FindRun(runs, t.benchmark);
        std::optional<double> value;
        if (!run) {
            row.measured = "not run";
        } else if (run->value("error_occurred", false)) {
            row.measured = "error: " + run->value("error_message", std::string("?"));
        } else if (t.value == "time") {
            if (run->contains("real_time") && (*run)["real_time"].is_number())
                value = ToUnit((*run)["real_time"].get<double>(), run->value("time_unit", std::string("ns")),
                               t.unit);
        } else if (run->contains(t.value) && (*run)[t.value].is_number()) {
            value = (*run)[t.value].get<double>();
        }
        if (value) {
            row.measured = Format(*value) + (t.unit.empty() ? "" : " " + t.unit);
            if (!t.beside.empty() && run->contains(t.beside) && (*run)[t.beside].is_number())
                row.measured += " (" + t.beside + " " + Format((*run)[t.beside].get<double>()) + ")";
        } else if (row.measured.empty())
            row.measured = "no " + t.value + " in " + t.benchmark;
        const bool met = value && (t.atMost ? *value <= t.limit : *value >= t.limit);
        row.met = met ? "yes" : "NO";
        unmet += met ? 0 : 1;
        rows.push_back(std::move(row));
    }

    size_t widths[4] = {};
    for (const Row& r : rows) {
        const std::string* cells[] = {&r.figure, &r.measured, &r.target, &r.met};
        for (int i = 0; i < 4; ++i) widths[i] = std::max(widths[i], cells[i]->size());
    }
    for (const Row& r : rows) {
        const std::string* cells[] = {&r.figure, &r.measured, &r.target, &r.met};
        for (int i = 0; i < 4; ++i)
            std::cout << std::left << std::setw(static_cast<int>(widths[i])) << *cells[i]
                      << (i < 3 ? "   " : "\n");
    }
    std::cout << (unmet == 0
                      ? "every target met"
                      : std::to_string(unmet) + " of " + std::to_string(targets.size()) + " targets not met")
              << "\n";
    return 0;
}
