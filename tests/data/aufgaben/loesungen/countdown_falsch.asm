// Typischer Fehler bei "Countdown": erst zählen, dann anzeigen; der Startwert erscheint
// nicht, und die Schleife endet vor der Anzeige der 0.
var:
    eins = 1
    null
ende

konst:
    start = 100
ende

progr:
         lda start
weiter:  sub eins
         anz
         vzg 200
         vgl null
         spb fertig
         spu weiter
fertig:  hlt
ende
