// Aufgabe "Schalter und Lampen": A0 = E0 und E1, A1 = E2, A2 = nicht E2; E3 beendet.
// cpe N liest den Schalter EN in den Akku (0 oder 1), cpa N gibt den Akku an Lampe AN.

var:
    e0               // der Stand von E0
    eins = 1
ende

progr:
lesen:  cpe 0        // Ihr Programm beginnt hier
        abs e0
        vzg 20
        hlt
ende
