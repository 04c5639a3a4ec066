// orvane_manual: writes the manual page from its template, with the options section made from the
// command line's own table, so that the page and --help list the same flags.
// Usage: orvane_manual TEMPLATE OUTPUT VERSION
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"

namespace {

// Text as roff reads it literally: backslashes and hyphens escaped, no line opening with a control character.
std::string Roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string OptionsSection() {
    std::string out;
    for (const CommandLine::Option& option : CommandLine::Options()) {
        out += ".TP\n\\fB" + Roff(option.name) + "\\fR";
        if (!option.value.empty()) out += " \\fI" + Roff(option.value) + "\\fR";
        if (!option.alias.empty()) out += ", \\fB" + Roff(option.alias) + "\\fR";
        // --help's lines are phrases; the page's are sentences.
        std::string help = Roff(option.help);
        if (!help.empty()) help[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(help[0])));
        out += '\n' + help + ".\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: orvane_manual TEMPLATE OUTPUT VERSION\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "orvane_manual: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream page;
    for (std::string line; std::getline(in, line);) {
        if (line == "@OPTIONS@") {
            page << OptionsSection();
            continue;
        }
        for (std::size_t at; (at = line.find("@VERSION@")) != std::string::npos;) line.replace(at, 9, argv[3]);
        page << line << '\n';
    }
    std::ofstream out(argv[2]);
    out << page.str();
    if (!out) {
        std::cerr << "orvane_manual: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
