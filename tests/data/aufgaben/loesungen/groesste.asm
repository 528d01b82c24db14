// Musterlösung "Die größere Zahl": die größere der Zahlen in den Zellen 100 und 101
// nach Zelle 102.
konst:
    a   = 100
    b   = 101
    max = 102
ende

progr:
           lda a
           vgr b          // a größer als b?
           spb aGroesser
           lda b          // nein: b (bei Gleichheit egal)
aGroesser: abs max
           hlt
ende
