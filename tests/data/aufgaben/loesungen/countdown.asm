// Musterlösung "Countdown": zählt vom Startwert in Zelle 100 bis 0 herunter und zeigt
// jeden Wert an.
var:
    eins = 1         // 127
    null             // 126
ende

konst:
    start = 100
ende

progr:
         lda start
weiter:  anz
         vzg 200
         vgl null
         spb fertig
         sub eins
         spu weiter
fertig:  hlt
ende
