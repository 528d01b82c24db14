// Aufgabe "Countdown": vom Startwert in Zelle 100 bis 0 herunterzählen und jeden Wert
// anzeigen, nach jeder Anzeige 200 ms warten.

var:
    eins = 1
    null
ende

konst:
    start = 100      // Zelle 100: der Startwert
    pause = 200      // Millisekunden
ende

progr:
        lda start    // Ihr Programm beginnt hier
        hlt
ende
