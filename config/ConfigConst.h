#pragma once
#include <string>
#include <string_view>

// Where table files live and how their classes are named.
class ConfigConst {
public:
    // Resource path of a table file; {0} is the table class's simple name.
    static inline const std::string ConfigLoadPath = "Config/{0}";
    // Authoring: the editable sources, one per table class.
    static inline const std::string ConfigSourcePath = "tables/{0}.tsv";
    // Authoring: the folder of the record classes.
    static inline const std::string ConfigClassPath = "config/";
    // Authoring: the folder the compiled table files go to.
    static inline const std::string ConfigOutputPath = "resources/Config/";
    // Qualified type names of table and record classes inside table files and log lines.
    static inline const std::string ConfigNamespace = "Assets.Config.{0}";

    // The pattern with {0} replaced by the name.
    static std::string Format(std::string_view pattern, std::string_view name) {
        std::string text(pattern);
        const std::size_t at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, name);
        return text;
    }
};
