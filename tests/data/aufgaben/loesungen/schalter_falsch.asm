// Typischer Fehler bei "Schalter und Lampen": A0 zeigt nur E0, das UND mit E1 fehlt.
var:
    eins = 1
ende

progr:
lesen:  cpe 0
        cpa 0        // falsch: E1 nicht beachtet
        cpe 2
        cpa 1
        neg
        cpa 2
        vzg 20
        cpe 3
        vgl eins
        spb fertig
        spu lesen
fertig: hlt
ende
