# Writes a PO file into a C++ source, line by line as raw strings (each
# far below the length every compiler takes), for the catalogue reader.
#   cmake -DPO=en.po -DNAME=EnglishPo -DOUT=Catalogue_en.cpp -P embed.cmake
file(READ ${PO} content)
string(FIND "${content}" ")zxpo\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${PO} holds the raw-string delimiter )zxpo\"")
endif()
string(REPLACE "\r" "" content "${content}")
string(REPLACE "\n" ")zxpo\",\n    R\"zxpo(" lines "${content}")
file(WRITE ${OUT} "// Made by po/embed.cmake from ${PO}; do not edit.
#include <string>
#include <string_view>

namespace zx::catalogue_data {

std::string_view ${NAME}() {
    static const char* const kLines[] = {
    R\"zxpo(${lines})zxpo\",
    };
    static const std::string text = [] {
        std::string joined;
        for (const char* line : kLines) {
            joined += line;
            joined += '\\n';
        }
        return joined;
    }();
    return text;
}

}  // namespace zx::catalogue_data
")
