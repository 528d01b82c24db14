// Typischer Fehler bei "Die größere Zahl": der Vergleich verkehrt herum (vkl statt vgr),
// das Programm schreibt die kleinere Zahl.
konst:
    a   = 100
    b   = 101
    max = 102
ende

progr:
           lda a
           vkl b          // falsch: a kleiner als b?
           spb aNehmen
           lda b
           abs max
           hlt
aNehmen:   lda a
           abs max
           hlt
ende
