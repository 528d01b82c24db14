// Testprogramm der Aufgabe "Der Befehl vgl": vergleicht a (Zelle 127) mit b (Zelle 126)
// und schreibt 1 nach Zelle 125, wenn sie gleich sind, sonst 2. Ein vgl vorher setzt das
// Flag auf 1: vgl muss es auch wieder auf 0 setzen. Zelle 122 zeigt, dass vgl den Akku
// nicht ändert.
var:
    a = 5            // 127
    b = 5            // 126
    gleich           // 125: 1 gleich, 2 verschieden
    eins = 1         // 124
    zwei = 2         // 123
    r                // 122: der Akku nach vgl
ende

progr:
        lda eins
        vgl eins     // Flag := 1
        lda a
        vgl b        // Flag := 1 genau dann, wenn a = b
        abs r
        spb ja
        lda zwei
        abs gleich
        hlt
ja:     lda eins
        abs gleich
        hlt
ende
