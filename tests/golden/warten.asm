// Wartet in einer Schleife; mit Interrupts zählt die Routine bei 0 die Flanken an E1.
var:
    rueck
    zaehler
    eins = 1
ende
progr:
isr:    rpc rueck
        lda zaehler
        add eins
        abs zaehler
        anz
        ret rueck
start:  vzg 999
        vzg 7
        spu start
ende
