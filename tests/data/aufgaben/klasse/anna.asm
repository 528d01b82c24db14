progr:
 lda 100
 add 101
 abs 102
 hlt
ende
