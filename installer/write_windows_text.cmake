# Writes a text of the project for Windows users: UTF-8 with a byte-order
# mark and CR LF line ends, which Celdana and Notepad both read.
#   cmake -DIN=<text file> -DOUT=<file to write> -P write_windows_text.cmake
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom)
file(WRITE "${OUT}" "${bom}${text}")
