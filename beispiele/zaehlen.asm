// Beispiel 1: Zählt von 1 bis 10 und zeigt jeden Zählerstand an.
// Start: RUN. Die Anzeige zeigt nacheinander A00.001 bis A00.010, am Ende P   .008.

var:
    zaehler          // Zelle 127: der Zählerstand, beginnt bei 0
    eins   = 1       // Zelle 126
    grenze = 10      // Zelle 125
ende

progr:
weiter: lda zaehler  // Zählerstand holen
        add eins     // um eins erhöhen
        abs zaehler  // und zurückschreiben
        anz          // anzeigen
        vgl grenze   // schon 10?
        spb fertig   // ja: fertig
        spu weiter   // nein: weiterzählen
fertig: hlt
ende
