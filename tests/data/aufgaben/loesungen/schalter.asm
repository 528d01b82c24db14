// Musterlösung "Schalter und Lampen": A0 = E0 UND E1, A1 = E2, A2 = NICHT E2; E3 beendet.
var:
    e0               // 127
    eins = 1         // 126
ende

progr:
lesen:  cpe 0
        abs e0
        cpe 1
        und e0
        cpa 0        // A0: E0 UND E1
        cpe 2
        cpa 1        // A1: E2
        neg
        cpa 2        // A2: NICHT E2
        vzg 20
        cpe 3
        vgl eins
        spb fertig
        spu lesen
fertig: hlt
ende
