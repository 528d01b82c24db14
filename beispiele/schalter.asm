// Beispiel 6: Schalter und Lampen, für den virtuellen TK3 (oder eine Schaltung am Port).
// Die Lampen A0 und A2 zeigen die Schalter E0 und E2; A1 leuchtet, wenn beide an sind.
// Schalter E3 beendet das Programm.
// Start: quarzo --com 1=virtuell, "Bearbeiten" → "Schnittstelle" → "COM 1" wählen (das
// Fenster "Virtueller TK3" erscheint), RUN; dann die Schalter umlegen. Am Ende P   .013.

var:
    e0               // Zelle 127: der Stand von E0
    eins = 1         // Zelle 126
ende

progr:
lesen:  cpe 0        // Schalter E0 lesen
        cpa 0        // an Lampe A0 ausgeben
        abs e0       // und merken
        cpe 2        // Schalter E2 lesen
        cpa 2        // an Lampe A2 ausgeben
        und e0       // E2 UND E0
        cpa 1        // an Lampe A1 ausgeben
        vzg 20       // 20 ms warten: die Schalter werden 50-mal je Sekunde gelesen
        cpe 3        // Schalter E3 lesen
        vgl eins     // an?
        spb fertig   // ja: fertig
        spu lesen    // nein: wieder von vorn
fertig: hlt
ende
