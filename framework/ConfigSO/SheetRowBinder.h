#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"
#include "framework/ConfigSO/SheetCell.h"

namespace Oxbrace {

// Reads the row objects of a converted sheet (every member a string) into a row type that lists its
// columns once: `template <class V> void Fields(V& v) { v("id", id); ... }`. A field whose member is
// absent keeps the value the row type's constructor gives it.
class SheetRowBinder {
public:
    struct Fault {
        std::string column;
        std::string message;
    };

    // The first cell that does not fit its field; the row keeps what was read before it.
    template <class T>
    static std::optional<Fault> Bind(const engine::json::Json& object, T& row) {
        Reader reader(object);
        row.Fields(reader);
        return reader.fault;
    }

    // The column names the row type expects, in field order.
    template <class T>
    static std::vector<std::string> FieldNames() {
        T probe{};
        NameCollector collector;
        probe.Fields(collector);
        return collector.names;
    }

    // The row's "id" field as text, or nothing when the row type has no such field.
    template <class T>
    static std::optional<std::string> IdOf(T& row) {
        IdProbe probe;
        row.Fields(probe);
        return probe.id;
    }

private:
    struct Reader {
        explicit Reader(const engine::json::Json& rowObject) : object(rowObject) {}

        template <class F>
        void operator()(const char* name, F& field) {
            if (fault) return;
            auto found = object.find(name);
            if (found == object.end() || found->is_null()) return;
            std::string text = found->is_string() ? found->template get<std::string>() : found->dump();
            if (!SheetCell<F>::Read(text, field)) {
                fault = Fault{name, "\"" + text + "\" is not " + SheetCell<F>::Expected()};
            }
        }

        const engine::json::Json& object;
        std::optional<Fault> fault;
    };

    struct NameCollector {
        template <class F>
        void operator()(const char* name, F&) {
            names.emplace_back(name);
        }
        std::vector<std::string> names;
    };

    struct IdProbe {
        template <class F>
        void operator()(const char* name, F& field) {
            if (std::string_view(name) != "id") return;
            if constexpr (std::is_same_v<F, std::string>) {
                id = field;
            } else if constexpr (std::is_integral_v<F> && !std::is_same_v<F, bool>) {
                id = std::to_string(field);
            }
        }
        std::optional<std::string> id;
    };
};

}  // namespace Oxbrace
