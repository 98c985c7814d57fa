# A level file without the comments after its values: each line keeps the
# number it starts with and its line end (cmake -DIN=... -DOUT=... -P).
file(READ ${IN} text)
string(REGEX REPLACE "([-+]?[0-9]+)[^\r\n]*" "\\1" text "${text}")
get_filename_component(folder ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUT} "${text}")
