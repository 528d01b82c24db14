// Beispiel 2: Zählt von 5 auf 0 herunter, mit einer halben Sekunde Pause je Schritt.
// Zeigt die Verzögerung vzg mit einer Konstanten als Operand.
// Start: RUN. Die Anzeige zeigt A00.005 bis A00.000, am Ende P   .009.

var:
    zaehler = 5      // Zelle 127
    eins    = 1      // Zelle 126
    null             // Zelle 125: der Wert 0 zum Vergleichen
ende

konst:
    pause = 500      // Millisekunden; Konstanten belegen keine Zelle
ende

progr:
schleife: lda zaehler
          anz
          vzg pause      // eine halbe Sekunde warten
          vgl null       // bei 0 angekommen?
          spb fertig
          sub eins
          abs zaehler
          spu schleife
fertig:   hlt
ende
