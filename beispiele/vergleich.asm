// Beispiel 3: Schreibt die größere von zwei Zahlen in die Variable max.
// Zeigt den Vergleich vgr und den bedingten Sprung spb.
// Start: RUN. Danach steht in Zelle 125 (max) 00.042.

var:
    a = 17           // Zelle 127
    b = 42           // Zelle 126
    max              // Zelle 125: das Ergebnis
ende

progr:
           lda a
           vgr b          // Flag := 1, wenn a größer als b ist
           spb aGroesser  // dann a nehmen
           lda b          // sonst b
           abs max
           hlt
aGroesser: lda a
           abs max
           hlt
ende
