// Typischer Fehler bei "Summe einer Tabelle": die Schleife prüft erst nach dem Addieren
// und läuft einmal zu oft, sie addiert die Zelle hinter der Tabelle mit.
var:
    zeiger
    rest
    summe
    eins = 1
    null
ende

konst:
    anzahl = 90
    ergebnis = 89
ende

progr:
         ako 91
         abs zeiger
         lda anzahl
         abs rest
weiter:  lia zeiger
         add summe
         abs summe
         lda zeiger
         add eins
         abs zeiger
         lda rest
         vgl null        // falsch: geprüft wird erst nach dem Addieren
         spb fertig
         sub eins
         abs rest
         spu weiter
fertig:  lda summe
         abs ergebnis
         hlt
ende
