// Musterlösung "Summe einer Tabelle": Zelle 90 enthält die Anzahl n (1 bis 10), die
// Zellen 91 bis 90+n die Zahlen; die Summe kommt in Zelle 89.
var:
    zeiger           // 127: Adresse der nächsten Zahl
    rest             // 126: so viele Zahlen fehlen noch
    summe            // 125: die Summe bis jetzt
    eins = 1         // 124
    null             // 123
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
weiter:  lda rest
         vgl null        // alle addiert?
         spb fertig
         sub eins
         abs rest
         lia zeiger      // nächste Zahl
         add summe
         abs summe
         lda zeiger
         add eins
         abs zeiger
         spu weiter
fertig:  lda summe
         abs ergebnis
         hlt
ende
