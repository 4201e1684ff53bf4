"""Writes SIZE bytes of Spanish text into DIR as es.cp1252 (Windows-1252,
CR LF lines) and es.utf8 (the same text in UTF-8), for comparisons with
liblouis. Usage: spanish_text.py SIZE DIR"""
import random
import sys

size, out = int(sys.argv[1]), sys.argv[2]
random.seed(7)
words = ("el niño comió pan en la casa de su abuela y luego salió a jugar con los perros del barrio "
         "porque hacía sol ¿qué? ¡sí! año Córdoba Málaga Ávila Ésta Ñandú 2008 1º 21ª (nota) \"cita\" "
         "12,5 Jueves").split()
lines, total = [], 0
while total < size:
    line, n = [], 0
    while n < 60:
        w = random.choice(words)
        if random.random() < 0.1:
            w = w.capitalize()
        line.append(w)
        n += len(w) + 1
    s = " ".join(line) + "\r\n"
    lines.append(s)
    total += len(s)
    if random.random() < 0.02:
        lines.append("\r\n" * 5)
        total += 10
data = "".join(lines).encode("cp1252")[:size]
open(out + "/es.cp1252", "wb").write(data)
open(out + "/es.utf8", "wb").write(data.decode("cp1252").encode("utf-8"))
