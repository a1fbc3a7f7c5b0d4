;; Run by emacs_eglot_test.sh after the README's eglot entry: opens the file
;; $RUZ950_FILE, starts eglot as `M-x eglot' does (no question may be asked:
;; the input is empty) and checks the diagnostic the server publishes.
;; Exits with status 1 on a failure.
(require 'eglot)
(defun ruz950-fail (format &rest args)
  (princ (concat (apply #'format format args) "\n") #'external-debugging-output)
  (kill-emacs 1))
(find-file (getenv "RUZ950_FILE"))
(condition-case e
    (call-interactively #'eglot)
  (error (ruz950-fail "M-x eglot in %s: %S" major-mode e)))
(let ((n 0))
  (while (and (< n 200) (null (flymake-diagnostics)))
    (accept-process-output nil 0.1)
    (setq n (1+ n))))
(let ((got (mapcar (lambda (d)
                     (save-excursion
                       (goto-char (flymake-diagnostic-beg d))
                       (format "%d:%d-%d %s" (line-number-at-pos) (current-column)
                               (- (flymake-diagnostic-end d) (flymake-diagnostic-beg d))
                               (flymake-diagnostic-text d))))
                   (flymake-diagnostics))))
  ;; "999" on line 2 from column 13, 3 characters: out of system.priority's
  ;; range; the text also names the message's number, 139.
  (unless (and (= (length got) 1)
               (string-match-p "\\`2:13-3 .*139.*illegal system\\.priority --> <999>\\'" (car got)))
    (ruz950-fail "diagnostics %S, expected one on line 2, columns 13 to 16, of error 139" got)))
(eglot-shutdown (eglot-current-server))
(princ "emacs ok\n")
(kill-emacs 0)
